/*
 * Derives the clock's scale from the state of the battle and the screen. Every source of change
 * leads to the same recalculation from scratch, so no source has to remember or restore an earlier
 * scale. A second class carries the resulting scale from the clock to the units' animators.
 */
#include "Domain/InGame/UseCase/Flow/TimeScaleController.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Domain::InGame::UseCase {

TimeScaleController::TimeScaleController(User::Model::IUserPreferences& preferences, const IInGameTime& time,
                                         IInGameTimeScaleChanger& clock, const IReadOnlyInGameModeStatus& status,
                                         const ISpecialSkillExecutor& specialSkills, const IAllyDragObservable& drag,
                                         const IAllyTapSpawnObservable& tap, const IRelocateSelectable& relocation,
                                         const IUnitDetailObservable& unitDetail, const IEnemyDetailObservable& enemyDetail,
                                         App::Modal::IModalSystem& modals, const Tutorial::System::UseCase::ITutorial& tutorial,
                                         const Tutorial::System::UseCase::ITutorialObservable& tutorialSteps,
                                         const FrameLoop& loop)
    : preferences_(preferences),
      time_(time),
      clock_(clock),
      mode_(status.Mode()),
      isAiming_(specialSkills.IsAiming()),
      isChoosingRelocation_(relocation.IsSelectMode()),
      stoppers_{&drag.IsDragging(), &tap.IsSelectMode(), &unitDetail.Visible(), &enemyDetail.Visible()},
      modals_(modals),
      tutorial_(tutorial) {
  // Ignores the value that changed and reads all conditions anew, so closing one of two open
  // panels does not restart time.
  const auto apply = [this] { clock_.ChangeScale(Scale()); };
  mode_.Subscribe(lifetime_, apply);
  isAiming_.Subscribe(lifetime_, apply);
  isChoosingRelocation_.Subscribe(lifetime_, apply);
  for (const auto* stopper : stoppers_) stopper->Subscribe(lifetime_, apply);
  // Polled, because `Any()` returns a plain value that cannot be subscribed to.
  loop.EveryValueChanged([this] { return modals_.Any(); }).Subscribe(lifetime_, apply);
  // A frame late, so that time does not twitch between two steps.
  loop.Delay(Merge(tutorialSteps.OnStart(), tutorialSteps.OnEnd())).Subscribe(lifetime_, apply);
}

// Guards against saved values out of range: 0 becomes 1 and 5 becomes 3.
int TimeScaleController::Speed() const { return std::clamp(preferences_.InGameSpeed(), 1, MaxSpeed); }

void TimeScaleController::CycleSpeed() {
  // Starts from the running scale, not the saved speed: 2 gives 3, 3 gives 4 and wraps to 1, and
  // an aiming scale of 0.2 gives 1.2, which is cut to 1.
  const float next = time_.TimeScale() + 1;
  preferences_.SetInGameSpeed(next > MaxSpeed ? 1 : static_cast<int>(next));
  // The clock follows the rules of the moment rather than the speed itself, so that nothing held still starts to run.
  clock_.ChangeScale(Scale());
}

bool TimeScaleController::IsStopped() const {
  // One reason is enough to stop, and each is independent of the others.
  return !IsPlay(mode_.Value()) || std::ranges::any_of(stoppers_, &ReactiveProperty<bool>::Value) || modals_.Any() ||
         tutorial_.IsPlaying();
}

// The order is the priority: a stop beats aiming, aiming beats choosing a relocation, and the
// saved speed applies only when none of them holds.
float TimeScaleController::Scale() const {
  if (IsStopped()) return 0;
  if (isAiming_.Value()) return AimingScale;
  if (isChoosingRelocation_.Value()) return RelocationScale;
  return static_cast<float>(Speed());
}

AnimatorTimeScaleChanger::AnimatorTimeScaleChanger(const IInGameTime& time, const ISpawnedHistoryUnitList& history,
                                                   const IReadOnlyInGameModeStatus& status) {
  time.OnTimeScaleChanged().Subscribe(lifetime_, [&history, &status](float scale) {
    // A scale change in this mode is skipped, not stored; the animators take the next one
    // announced outside it.
    if (status.Mode().Value() == InGameMode::SpecialSkillEffect) return;
    for (IAllyUnit* ally : history.GetHistoryAllyList()) ally->ChangeTimeScale(scale);
    for (IEnemyUnit* enemy : history.GetHistoryEnemyList()) enemy->ChangeTimeScale(scale);
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
