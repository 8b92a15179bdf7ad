#pragma once

#include <vector>

#include "Domain/InGame/Model/Skill/SkillTargeting.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Template/Template.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/Enemy/EnemySpawner.h"
#include "Presentation/InGame/View/Hud/UnitMenu.h"

namespace Vorlan::Presentation::InGame::View {

class IActiveSkillTargetMarker {
 public:
  virtual ~IActiveSkillTargetMarker() = default;
  /// Readies the marks as they would show for `ally`, whose menu may open next with its skill ready, without showing them.
  virtual void Prefetch(Battle::IAllyUnit& ally) = 0;
};

/// While a hero's menu is open and its active skill is ready, marks the hero and every unit that the skill would reach if it
/// were used now, by the battle's own targeting. The marks follow the units after each tick of the battle clock. One per battle
/// scene; it owns the marks.
class ActiveSkillTargetMarker final : public Engine::Component, public IActiveSkillTargetMarker {
 public:
  /// World units above a target's middle.
  static constexpr float PositionOffset = 1.0F;
  static constexpr float ZPosition = 0.0F;

  void Construct(IUnitMenu& unitMenu, Battle::ISpawnedUnitList& spawnedUnitList, IAllySpawnedUnitViewList& allySpawnedUnitList,
                 IEnemySpawnedUnitViewList& enemySpawnedUnitList, const Battle::IInGameTime& inGameTime,
                 Battle::IRandomModule& random);
  void Prefetch(Battle::IAllyUnit& ally) override;

 private:
  struct MarkerInfo {
    Engine::Handle<Engine::SceneObject> MarkerObject;
    Battle::ISkillEffectable* Target = nullptr;
  };

  void Start() override;
  void OnDestroy() override;
  void ShowMarkers(Battle::IAllyUnit& ally);
  void ShowTargetMarker(Battle::ISkillEffectable& target);
  void StartMarkerUpdate(Battle::IAllyUnit& ally);
  void UpdateMarkers(Battle::IAllyUnit& ally);
  void HideTargetMarkers();
  void HideOwnerMarker();
  [[nodiscard]] Battle::SkillTargets GetTargets(const Battle::IAllyUnit& ally) const;
  [[nodiscard]] Vector3 MarkerPosition(const Battle::ISkillEffectable& target) const;
  Engine::SceneObject& CreateMarker(const Engine::Template& marker, Vector3 position);

  Engine::TemplateList markerTemplate_{this, "markerTemplate"};
  Engine::TemplateList ownerMarkerTemplate_{this, "ownerMarkerTemplate"};
  IUnitMenu* unitMenu_ = nullptr;
  Battle::ISpawnedUnitList* spawnedUnitList_ = nullptr;
  IAllySpawnedUnitViewList* allySpawnedUnitList_ = nullptr;
  IEnemySpawnedUnitViewList* enemySpawnedUnitList_ = nullptr;
  const Battle::IInGameTime* inGameTime_ = nullptr;
  std::optional<Battle::ActiveSkillTargeting> activeSkillTargeting_;
  std::vector<MarkerInfo> activeMarkers_;
  Lifetime markerUpdate_;
  Battle::IAllyUnit* currentSelectedUnit_ = nullptr;
  Engine::Handle<Engine::SceneObject> ownerMarker_;
};

}  // namespace Vorlan::Presentation::InGame::View
