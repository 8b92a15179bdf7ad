#pragma once

#include <memory>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/UseCase/Movement/Relocation.h"
#include "Domain/InGame/UseCase/Skill/ActiveSkillExecutor.h"
#include "Domain/InGame/UseCase/Spawn/Despawning.h"
#include "Engine/Graphics/PicturesAhead.h"
#include "Presentation/InGame/Presenter/InGameInput.h"
#include "Presentation/InGame/Presenter/SpecialSkillPresenter.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"
#include "Presentation/InGame/View/Hud/UnitMenu.h"
#include "Presentation/InGame/View/Map/MapPositionEffect.h"

namespace Vorlan::inline Core {
class FrameLoop;
}

namespace Vorlan::Engine {
class EventSystem;
class Stage;
}  // namespace Vorlan::Engine

namespace Vorlan::Presentation::InGame::Presenter {

/// Plays every start of a hero's active skill on its figure, by the menu or by the automatic use, and applies the skill at the
/// figure's moment of impact.
class ActiveSkillPresenter final : public Subscriber {
 public:
  ActiveSkillPresenter(Domain::InGame::UseCase::ActiveSkillExecutor& executor, IActiveSkillAnimators& animators,
                       const Battle::ISpawnedUnitList& units);

  void RequestActiveSkill(Battle::IAllyUnit& owner);
};

/// Takes a hero off the field at the player's word, and gives back part of its cost.
class WithdrawalAllyPresenter {
 public:
  explicit WithdrawalAllyPresenter(Domain::InGame::UseCase::WithdrawalAlly& withdrawal) : withdrawal_(withdrawal) {}

  void Withdrawal(Battle::IAllyUnit& unit) { withdrawal_.Do(unit); }

 private:
  Domain::InGame::UseCase::WithdrawalAlly& withdrawal_;
};
using IWithdrawalAllyPresenter = WithdrawalAllyPresenter;

/// Lets the player choose the point that a hero moves to.
class IAllyRelocateSelectPresenter : public Battle::IRelocateSelectable {
 public:
  virtual void StartRelocateSelect(Battle::IAllyUnit& unit) = 0;
};

/// Chooses the point that a hero moves to: the next tap on a point that it can reach moves it there, a tap elsewhere gives up.
/// The battle runs slowly meanwhile.
class AllyRelocateSelectPresenter final : public Subscriber, public IAllyRelocateSelectPresenter {
 public:
  static constexpr float GraceTime = 0.1F;

  AllyRelocateSelectPresenter(const Domain::InGame::UseCase::FindAllyRelocationPoints& find,
                              Domain::InGame::UseCase::RequestRelocateAllyUnit& request, View::MapPositionEffect& points,
                              const IInGameInputManager& input, const FrameLoop& loop);

  [[nodiscard]] const ReactiveProperty<bool>& IsSelectMode() const override { return isSelectMode_; }
  void StartRelocateSelect(Battle::IAllyUnit& unit) override;

 private:
  void Decide(const Engine::PointerEvent& click);
  void EndSelectMode();

  const Domain::InGame::UseCase::FindAllyRelocationPoints& find_;
  Domain::InGame::UseCase::RequestRelocateAllyUnit& request_;
  View::MapPositionEffect& points_;
  const FrameLoop& loop_;
  ReactiveProperty<bool> isSelectMode_{false};
  Battle::IAllyUnit* selectedUnit_ = nullptr;
  Battle::RelocationPlaceResult relocationPlaceResult_;
  double startTime_ = 0;
  Lifetime unitLifetime_;
};

/// Opens the menu of the hero tapped on the field and carries out its commands, the aim of its special skill among them. The
/// circles of the aim are made while the menu shows the skill ready, and again as an aim given up brings it back or as play comes
/// back to it, and held while the hero is shown, however long the player takes to choose.
class UnitMenuPresenter final : public Subscriber {
 public:
  struct Services {
    const IInGameInputManager& input;
    const Battle::IInGameTutorialState& tutorialState;
    App::Sound::ISoundPlayer& sounds;
    IWithdrawalAllyPresenter& withdrawal;
    IAllyRelocateSelectPresenter& relocation;
    ActiveSkillPresenter& activeSkill;
    View::ISpecialSkillRangeSelector& specialSkillSelector;
    ISpecialSkillPresenter& specialSkill;
    ICameraView& camera;
    const Battle::IReadOnlyInGameModeStatus& status;
    const Engine::EventSystem& events;
    const FrameLoop& loop;
    const Engine::Stage& stage;
  };

  UnitMenuPresenter(View::IUnitMenu& menu, const Services& services);

  /// Opens the menu of the hero, or closes it when it is open for that hero already or the hero cannot take commands now.
  void ToggleMenu(Battle::IAllyUnit* unit);
  void ToggleMenu(const Engine::PointerEvent& event) { ToggleMenu(GetAllyUnit(event)); }
  /// The hero whose figure is under the pointer, while it is still on the field.
  [[nodiscard]] static Battle::IAllyUnit* GetAllyUnit(const Engine::PointerEvent& event);

 private:
  void ClearUnit();
  void SubscribeAim();
  /// An aim given up brings the menu back, unless its hero has left.
  void CancelAim(const Battle::SpecialSkillCancelReason& reason);
  void PrefetchAim(const Battle::IAllyUnit& unit);
  [[nodiscard]] bool IsPlaying() const;

  View::IUnitMenu& menu_;
  Services use_;
  Battle::IAllyUnit* shownUnit_ = nullptr;
  bool allowClick_ = false;
  Lifetime unitLifetime_;
  /// What the pixels of the shown hero's aim are held for.
  Engine::PicturesAhead aimAhead_{use_.stage, {.keeps = Engine::PicturesAhead::Keeps::UntilDrawn}};
};
using IUnitMenuPresenter = UnitMenuPresenter;
using IActiveSkillPresenter = ActiveSkillPresenter;

}  // namespace Vorlan::Presentation::InGame::Presenter
