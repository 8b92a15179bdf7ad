#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Assembly/AllyUnitFactory.h"
#include "Domain/InGame/Model/Flow/InGameMode.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"
#include "Presentation/InGame/View/AllyUnit/Animation/AllyAnimators.h"
#include "Presentation/InGame/View/HpGauge.h"
#include "Presentation/InGame/View/Text/ReceivedDamageTextSpawner.h"
#include "Presentation/InGame/View/UnitGauges.h"

namespace Vorlan::Presentation::InGame::View {

class AllyPositionBase;
class Map;

/// A hero on the field: the root of its template. It is bound once, follows its model, and feeds the moments of its figure's
/// attacks and relocations back to it. Its animator, on a child, destroys it.
class AllyUnitBase : public Engine::Component, public Presenter::IHasCenterPoint {
 public:
  /// The name of the figure of hero `unitId` on the field, by which the lessons point at it.
  static std::string FigureName(std::string_view unitId) { return "InGameAllyUnit_" + std::string(unitId) + "(Clone)"; }

  void Construct(const Map& map, const Battle::IReadOnlyInGameModeStatus& status);

  [[nodiscard]] Battle::IAllyUnit& Unit() const { return *unit_; }
  /// Whether it has been given its model yet.
  [[nodiscard]] bool IsBound() const { return unit_ != nullptr; }
  [[nodiscard]] Engine::SceneObject& CenterPoint() const final { return *centerPoint_; }
  /// Null for a kind whose figure shows no active skill.
  [[nodiscard]] virtual Presenter::IActiveSkillAnimator* ActiveSkillAnimator() = 0;

  /// The shadow stays on the units' layer.
  void SetUnitOrderInLayer(int order);
  void SetActiveSpecialSkillReadyIcon(bool active);
  /// The figure is hidden while its special skill's close-up plays, until that skill has landed and the close-up ended.
  [[nodiscard]] bool IsHiddenForCloseUp() const { return !originalVisibility_.empty(); }
  /// Hides every renderer that shows, until `RestoreRendererStates`.
  void SetAllRenderersInActive();
  [[nodiscard]] bool TryRecordRendererStates();
  void RestoreRendererStates();

 protected:
  /// The first step of every kind's binding.
  void SetUp(Battle::IAllyUnit& unit);
  /// Stands the figure just in front of the point that it is on.
  void FollowPlacement();
  void FollowRelocationEnd(Stream<> onRelocateComplete, const std::shared_ptr<Battle::ICompleteRelocationNotifier>& notifier);

  const Map* map_ = nullptr;
  const Battle::IReadOnlyInGameModeStatus* status_ = nullptr;

 private:
  struct RecordedRenderer {
    Engine::Handle<Engine::Renderer> renderer;
    bool enabled;
  };

  void Place(Battle::Position position);

  Engine::Ref<Engine::SceneObject> centerPoint_{this, "center"};
  Engine::Ref<Engine::Renderer> skeletonMeshRenderer_{this, "skeletonMeshRenderer"};
  Engine::OptionalRef<Engine::Renderer> skeletonCollider_{this, "skeletonCollider"};
  Engine::OptionalRef<HpGauge> hpGauge_{this, "hpGauge"};
  Engine::OptionalRef<UnitGauges> unitGauges_{this, "unitGauges"};
  Engine::OptionalRef<Engine::Renderer> specialSkillIcon_{this, "specialSkillIcon"};
  Engine::OptionalRef<Engine::SceneObject> specialSkillReadyIcon_{this, "specialSkillReadyIcon"};
  Engine::Ref<ReceivedDamageTextSpawner> receivedDamageTextSpawner_{this, "texts"};
  Engine::OptionalRef<Engine::Renderer> shadow_{this, "shadow"};

  Engine::Animator* specialSkillReadyIconAnimator_ = nullptr;
  std::vector<RecordedRenderer> originalVisibility_;
  Battle::IAllyUnit* unit_ = nullptr;
};

/// The kinds, by the event on which their model arrives. Healers come as melee units.
template <class Model>
class IAllyUnitOf {
 public:
  virtual ~IAllyUnitOf() = default;
  virtual void SetUnitData(const Battle::AllySpawnResult<Model>& spawnResult, const AllyPositionBase& allyPosition) = 0;
};
using IMeleeUnit = IAllyUnitOf<Battle::IAllyMelee>;
using IShooterUnit = IAllyUnitOf<Battle::IAllyShooter>;
using IChargerUnit = IAllyUnitOf<Battle::IAllyCharger>;
using ITankUnit = IAllyUnitOf<Battle::IAllyTank>;

/// A melee unit or a tank: it strikes at the hit frame of its figure's attack.
template <class Model>
class AllyStrikerUnit final : public AllyUnitBase, public IAllyUnitOf<Model> {
 public:
  void SetUnitData(const Battle::AllySpawnResult<Model>& spawnResult, const AllyPositionBase& allyPosition) override;
  [[nodiscard]] Presenter::IActiveSkillAnimator* ActiveSkillAnimator() override;

 private:
  Engine::Ref<AllyAnimator> animator_{this, "animator"};
};
using AllyMeleeUnit = AllyStrikerUnit<Battle::IAllyMelee>;
using AllyTankUnit = AllyStrikerUnit<Battle::IAllyTank>;

class AllyShooterUnit final : public AllyUnitBase, public IShooterUnit, public Presenter::IHasShootPoint {
 public:
  void Construct(const Map& map, const Battle::IReadOnlyInGameModeStatus& status, App::Sound::ISoundPlayer& sounds);
  void SetUnitData(const Battle::AllySpawnResult<Battle::IAllyShooter>& spawnResult,
                   const AllyPositionBase& allyPosition) override;
  [[nodiscard]] Presenter::IActiveSkillAnimator* ActiveSkillAnimator() override;
  [[nodiscard]] Engine::SceneObject& ShootPoint() const override { return *shootPoint_; }

 private:
  Engine::Ref<AllyAnimator> animator_{this, "animator"};
  Engine::Ref<Engine::SceneObject> shootPoint_{this, "shootPoint"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

class AllyChargerUnit final : public AllyUnitBase, public IChargerUnit {
 public:
  void SetUnitData(const Battle::AllySpawnResult<Battle::IAllyCharger>& spawnResult,
                   const AllyPositionBase& allyPosition) override;
  [[nodiscard]] Presenter::IActiveSkillAnimator* ActiveSkillAnimator() override;

 private:
  Engine::Ref<ChargerAnimator> animator_{this, "animator"};
};

class AllyHealerUnit final : public AllyUnitBase, public IMeleeUnit {
 public:
  void SetUnitData(const Battle::AllySpawnResult<Battle::IAllyMelee>& spawnResult, const AllyPositionBase& allyPosition) override;
  [[nodiscard]] Presenter::IActiveSkillAnimator* ActiveSkillAnimator() override { return nullptr; }

 private:
  Engine::Ref<HeroDriverAnimator> animator_{this, "animator"};
};

}  // namespace Vorlan::Presentation::InGame::View
