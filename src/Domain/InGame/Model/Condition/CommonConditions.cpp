/*
 * Decides when the common skill conditions activate. Each one watches a source, such as its own
 * update, the hit points, the owner's events or the battle clock, and calls ActivateWithCoolTime
 * once its threshold or count is met. The kill, special skill, block and attack conditions only
 * pick a stream and a number for ValidConditionEventCount, which does the counting. The handlers
 * capture this and are bound to lifetime_.
 */
#include "Domain/InGame/Model/Condition/CommonConditions.h"

#include <algorithm>
#include <utility>

#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

/// A cool time of 1 ms folds all changes between two ticks into one activation.
ActivationLimits WithSomeCoolTime(ActivationLimits limits) {
  if (limits.CoolTime.Seconds() == 0) limits.CoolTime = TimeUnit::CreateMilliseconds(1);
  return limits;
}

// Needs the hit points from after the damage, and skips targets that were dead beforehand, so
// further hits on a dead unit are no kills.
bool IsKill(const DamageRequests& batch) { return !batch.WasTargetDead && batch.Target->HP().IsDead(); }

}  // namespace

void ValidConditionOnSpawn::OnUpdate(float) {
  // The flag is cleared before the activation, so no later update can activate again.
  if (std::exchange(isValid_, false)) ActivateWithCoolTime();
}

void ValidConditionCoolTime::OnUpdate(float) {
  if (CanActivate() && executableCondition_->IsExecutable()) ActivateWithCoolTime();
}

ValidConditionUnderHp::ValidConditionUnderHp(const ActivationLimits& limits, const IGameHp& hp, PartRate threshold)
    : ValidConditionBase(ValidConditionExecuteType::Common, WithSomeCoolTime(limits)), conditionValue_(threshold.Normalized()) {
  // Only the rate after the change matters, not its direction: with a threshold of 0.3, a heal
  // from 0.1 to 0.2 activates too.
  const auto evaluate = [this, &hp] {
    if (CanActivate() && conditionValue_.Valid(hp.Rate())) ActivateWithCoolTime();
  };
  hp.OnChanged().Subscribe(lifetime_, evaluate);
  hp.OnChangedMaxHp().Subscribe(lifetime_, evaluate);
}

ValidConditionEventCount::ValidConditionEventCount(const ActivationLimits& limits, const Stream<>& events,
                                                   int eventsPerActivation)
    : ValidConditionBase(ValidConditionExecuteType::Common, limits) {
  events.Subscribe(lifetime_, [this, eventsPerActivation] {
    // CanActivate comes first, so a refused event leaves the count as it was. With 3 events per
    // activation, the first two return here and the third goes on; 1 lets each accepted event
    // through.
    if (!CanActivate() || ++eventCount_ < eventsPerActivation) return;
    // Reset before activating, so that events raised by the activation itself belong to the next
    // count.
    eventCount_ = 0;
    ActivateWithCoolTime();
  });
}

ValidConditionKillCount::ValidConditionKillCount(const ActivationLimits& limits, const IAutoSkillDetector& owner, int kills)
    : ValidConditionEventCount(limits, owner.AttackStatus().OnPostAttack().Where(IsKill).AsEvent(), kills) {}

ValidConditionSpecialSkillCount::ValidConditionSpecialSkillCount(const ActivationLimits& limits, const IAutoSkillDetector& owner,
                                                                 int specialSkills)
    : ValidConditionEventCount(limits, owner.OnExecutedSpecialSkill(), specialSkills) {}

ValidConditionBlockCount::ValidConditionBlockCount(const ActivationLimits& limits, const IAutoSkillDetector& owner, int blocks)
    : ValidConditionEventCount(limits, owner.BlockStatus().OnBlock(), blocks) {}

ValidConditionOnAttack::ValidConditionOnAttack(const ActivationLimits& limits, const IAutoSkillDetector& owner)
    : ValidConditionEventCount(limits, owner.OnAttackComplete(), 1) {}

ValidConditionCriticalCount::ValidConditionCriticalCount(const ActivationLimits& limits, const IAutoSkillDetector& owner,
                                                         int criticalMaxCount)
    : ValidConditionBase(ValidConditionExecuteType::Common, limits), criticalMaxCount_(criticalMaxCount) {
  // With 0 the surplus in AddCriticals would never shrink, and its loop could go on for as long as
  // activation is allowed.
  if (criticalMaxCount < 1) Fail("criticalMaxCount(condition_value)には1以上の値を設定してください。");
  owner.AttackStatus().OnPostAttack().Subscribe(lifetime_, [this](const DamageRequests& batch) {
    AddCriticals(static_cast<int>(std::ranges::count_if(batch.Requests, &DamageRequest::IsCritical)));
  });
}

void ValidConditionCriticalCount::AddCriticals(int count) {
  // With a maximum of 3, 2 held and 5 new, the sum 7 activates and leaves 4, which activates again
  // and leaves 1 to hold. If the first activation starts a cool time, the loop ends with 0 held
  // and the 4 are lost.
  while (CanActivate()) {
    criticalCount_ += count;
    if (criticalCount_ < criticalMaxCount_) return;
    count = std::exchange(criticalCount_, 0) - criticalMaxCount_;
    ActivateWithCoolTime();
  }
}

ValidConditionNotDamageTime::ValidConditionNotDamageTime(const ActivationLimits& limits, const IGameHp& hp,
                                                         const IInGameTime& inGameTime,
                                                         std::unique_ptr<IExecutableCondition> executableCondition,
                                                         TimeUnit quietTime)
    : ValidConditionBase(ValidConditionExecuteType::Common, limits),
      executableCondition_(std::move(executableCondition)),
      quietTime_(quietTime),
      remaining_(quietTime.Seconds()) {
  hp.OnChanged().Subscribe(lifetime_, [this](const IChangeHPDifference& change) {
    // Only a loss restarts the wait; heals and hits that a barrier absorbs in full let it run on.
    if (change.Before.Value() > change.After.Value()) remaining_ = quietTime_.Seconds();
  });
  inGameTime.OnUpdate().Subscribe(lifetime_, [this, &inGameTime] { Tick(inGameTime.DeltaTime()); });
}

void ValidConditionNotDamageTime::Tick(float deltaTime) {
  // Asks for the count limit alone, since CanActivate would also heed the cool time.
  if (!IsBelowCountLimit()) return;
  remaining_ -= deltaTime;
  // While the gate is closed the remainder keeps falling below 0, so the activation comes on the
  // first tick that finds the gate open, without a new wait.
  if (remaining_ > 0 || !executableCondition_->IsExecutable()) return;
  ActivateWithCoolTime();
  // The overshoot is not carried over: a wait of 5 seconds that ended at -0.02 is followed by
  // another full 5.
  remaining_ = quietTime_.Seconds();
}

}  // namespace Vorlan::Domain::InGame::Model
