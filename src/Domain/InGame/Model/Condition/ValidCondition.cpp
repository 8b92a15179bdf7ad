/*
 * Runs the timing shared by all activation conditions. Each update advances one cool time, the
 * first one before the regular one, and hands over to the kind's OnUpdate when neither runs. Kinds
 * report back through the notice methods, which publish to the skill's listeners.
 */
#include "Domain/InGame/Model/Condition/ValidCondition.h"

#include <utility>

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"

namespace Vorlan::Domain::InGame::Model {

// Only the first cool time starts here; the regular one merely keeps its length until
// StartCoolTime.
ValidConditionBase::ValidConditionBase(ValidConditionExecuteType executeType, const ActivationLimits& limits)
    : executeType_(executeType),
      firstCoolTime_(CoolTime(limits.FirstCoolTime.Seconds()).Start()),
      coolTime_(limits.CoolTime.Seconds()),
      activateMaxCount_(limits.ActivateMaxCount) {}

// Goes through Progress, so shortening that uses up the cool time evaluates the condition at once.
void ValidConditionBase::ShortenFirstCoolTime(TimeUnit time) {
  if (IsInFirstCoolTime()) Progress(firstCoolTime_, time.Seconds());
}

void ValidConditionBase::ShortenCoolTime(TimeUnit time) {
  if (IsInCoolTime()) Progress(coolTime_, time.Seconds());
}

void ValidConditionBase::Dispose() {
  lifetime_.End();
  activated_.Dispose();
  deactivated_.Dispose();
}

void ValidConditionBase::DisposeOnDespawn(const IDamageable& owner) {
  owner.OnDespawned().Subscribe(lifetime_, [this] { Dispose(); });
}

// Restoring the previous value keeps the guard up when publications nest. The flag is written
// after the listeners return, so they must not destroy the condition.
void ValidConditionBase::NoticeActivate() {
  const bool wasActivating = std::exchange(isActivating_, true);
  activated_.OnNext();
  isActivating_ = wasActivating;
}

void ValidConditionBase::ActivateWithCoolTime() {
  CountActivation();
  StartCoolTime();
  NoticeActivate();
}

// The step that finishes a cool time also evaluates, and OnUpdate receives the whole step, not
// just what was left over.
void ValidConditionBase::Progress(CoolTime& coolTime, float seconds) {
  if (coolTime.IsInCoolTime()) coolTime = coolTime.Progress(seconds);
  if (!IsInFirstCoolTime() && !IsInCoolTime()) OnUpdate(seconds);
}

bool ExecutableConditionNotRelocating::IsExecutable() const { return !unit_.Placement().Relocator().InRelocating().Value(); }

}  // namespace Vorlan::Domain::InGame::Model
