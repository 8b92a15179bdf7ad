#pragma once

#include <array>

#include "App/Modal/IModalSystem.h"
#include "Domain/InGame/Model/Deck/SpawnInput.h"
#include "Domain/InGame/Model/Flow/BattleControls.h"
#include "Domain/InGame/UseCase/BattleSystem.h"
#include "Domain/InGame/UseCase/Skill/SpecialSkillExecutor.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Domain::InGame::UseCase {

/// The only writer of the battle clock's scale. Time stands still whenever the player is not simply watching, crawls while a
/// special skill or a relocation is aimed, and otherwise runs at the player's saved speed.
class TimeScaleController final : public Subscriber {
 public:
  static constexpr int MaxSpeed = 3;
  static constexpr float AimingScale = 0.2f;
  static constexpr float RelocationScale = 0.5f;

  TimeScaleController(User::Model::IUserPreferences& preferences, const IInGameTime& time, IInGameTimeScaleChanger& clock,
                      const IReadOnlyInGameModeStatus& status, const ISpecialSkillExecutor& specialSkills,
                      const IAllyDragObservable& drag, const IAllyTapSpawnObservable& tap, const IRelocateSelectable& relocation,
                      const IUnitDetailObservable& unitDetail, const IEnemyDetailObservable& enemyDetail,
                      App::Modal::IModalSystem& modals, const Tutorial::System::UseCase::ITutorial& tutorial,
                      const Tutorial::System::UseCase::ITutorialObservable& tutorialSteps, const FrameLoop& loop);

  /// The saved speed, from 1 to `MaxSpeed`.
  [[nodiscard]] int Speed() const;
  /// Saves the speed after the one that the clock runs at now, 1 after `MaxSpeed`: so from a clock that stands still or crawls,
  /// 1. A battle that is stopped or slowed stays so.
  void CycleSpeed();

 private:
  [[nodiscard]] bool IsStopped() const;
  [[nodiscard]] float Scale() const;

  User::Model::IUserPreferences& preferences_;
  const IInGameTime& time_;
  IInGameTimeScaleChanger& clock_;
  const ReactiveProperty<InGameMode>& mode_;
  const ReactiveProperty<bool>& isAiming_;
  const ReactiveProperty<bool>& isChoosingRelocation_;
  std::array<const ReactiveProperty<bool>*, 4> stoppers_;
  App::Modal::IModalSystem& modals_;
  const Tutorial::System::UseCase::ITutorial& tutorial_;
};
using ITimeScaleController = TimeScaleController;

/// Passes the clock's scale on to the animations of all units, also of those that are still playing their exit. During a special
/// skill's effect they keep the speed that they had.
class AnimatorTimeScaleChanger final : public Subscriber {
 public:
  AnimatorTimeScaleChanger(const IInGameTime& time, const ISpawnedHistoryUnitList& history,
                           const IReadOnlyInGameModeStatus& status);
};

}  // namespace Vorlan::Domain::InGame::UseCase
