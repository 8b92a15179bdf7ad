/*
 * Implements the conditions that hold for a span of time, publishing an activation when the state
 * begins and a deactivation when it ends. The base class calls OnUpdate while no cool time runs,
 * and that is where a state begins. Most ends are found there too, but the hit point kinds end
 * from a subscription to their end condition, between updates if need be.
 */
#include "Domain/InGame/Model/Condition/DuringStateConditions.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Domain::InGame::Model {

// The flag and the count change before listeners run, so a listener already sees the state in
// effect.
void ValidConditionState::Enter() {
  isInEffect_ = true;
  CountActivation();
  NoticeActivate();
}

// The cool time starts before the notice, so OnUpdate rests until it has run out and listeners
// find it running.
void ValidConditionState::Leave() {
  isInEffect_ = false;
  StartCoolTime();
  NoticeDeactivate();
}

void ValidConditionExists::OnUpdate(float deltaTime) {
  // The entering update counts towards the effect: with an effect time of 1 s and updates of 0.25
  // s, the fourth update, the entering one included, ends it.
  if (CanEnter()) {
    elapsedEffectTime_ = 0;
    Enter();
  }
  // With an effect time of 0 the state is entered once and never left here, so no cool time
  // follows.
  if (effectTime_ == 0) return;
  elapsedEffectTime_ += deltaTime;
  if (!IsInEffect() || elapsedEffectTime_ >= effectTime_) Leave();
}

ValidConditionWhileHp::ValidConditionWhileHp(const ActivationLimits& limits, const IGameHp& hp,
                                             std::shared_ptr<const IConditionValue> starts,
                                             std::shared_ptr<const IConditionValue> ends)
    : ValidConditionState(limits), hp_(hp), conditionValue_(std::move(starts)), endCondition_(hp, std::move(ends)) {
  // Leave runs inside the change of hit points. The subscription belongs to lifetime_, so Dispose
  // also cuts this path.
  endCondition_.OnEnded().Subscribe(lifetime_, [this] { Leave(); });
}

void ValidConditionWhileHp::OnUpdate(float) {
  if (!CanEnter() || !conditionValue_->Valid(hp_.Rate())) return;
  Enter();
  // The watch ends itself on each end, so every new entry has to start it again.
  endCondition_.Start();
}

// The two comparisons are exact opposites, so a rate equal to the threshold starts the state and
// does not end it.
ValidConditionWhileOverHp::ValidConditionWhileOverHp(const ActivationLimits& limits, const IGameHp& hp, PartRate threshold)
    : ValidConditionWhileHp(limits, hp, std::make_shared<GreaterEqualFloatConditionValue>(threshold.Normalized()),
                            std::make_shared<LessFloatConditionValue>(threshold.Normalized())) {}

ValidConditionWhileUnderHp::ValidConditionWhileUnderHp(const ActivationLimits& limits, const IGameHp& hp, PartRate threshold)
    : ValidConditionWhileHp(limits, hp, std::make_shared<LessEqualFloatConditionValue>(threshold.Normalized()),
                            std::make_shared<GreaterFloatConditionValue>(threshold.Normalized())) {}

void ValidConditionWhileBlocking::OnUpdate(float) {
  if (CanEnter() && blockStatus_.IsBlocking()) Enter();
  if (IsInEffect() && !blockStatus_.IsBlocking()) Leave();
}

template <class Member>
void ValidConditionWithinRange<Member>::OnUpdate(float) {
  // Acts only when the list disagrees with the published state. The count rises on ends alone, so
  // a running state can still end: with a maximum of 1 it starts, ends, and then stays off.
  if (!IsBelowCountLimit() || AreEnoughInRange() == isActivated_) return;
  isActivated_ = !isActivated_;
  if (isActivated_) return NoticeActivate();
  CountActivation();
  NoticeDeactivate();
}

// Counts down from the required number and stops looking once it is reached. A requirement of 0 or
// less holds even for an empty list.
template <class Member>
bool ValidConditionWithinRange<Member>::AreEnoughInRange() const {
  const IUnitAttackAreaStatus& area = owner_.AttackAreaStatus();
  const BodyArea& body = owner_.BodyArea();
  int missing = unitCount_;
  for (const Member* unit : unitList_) {
    if (missing <= 0) break;
    if (area.IsInRange(body, *unit)) --missing;
  }
  return missing <= 0;
}

// The header declares these instantiations extern, so a further member type needs a line here as
// well.
template class ValidConditionWithinRange<IAllyUnit>;
template class ValidConditionWithinRange<IEnemyUnit>;

}  // namespace Vorlan::Domain::InGame::Model
