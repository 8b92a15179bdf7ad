/*
 * Keeps a unit's attack values in step with its skill rates and tracks its attack cycle.
 * Subscriptions made in the constructors recompute cool time, attack speed, attack and area when a
 * rate changes, while critical values and target count are worked out on request. AttackStart
 * opens the cycle, and PostAttackImpact records the targets and advances the class bonuses.
 */
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"

#include <algorithm>

#include "Domain/InGame/Model/Status/ISkillStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

// The rates multiply, so skills cannot give a critical chance to a unit that has none.
PartRate CriticalStatus::GetAffectedCriticalRate() const { return criticalRate_.Multiply(skillStatus_.CriticalRate().Value()); }

PartRate CriticalStatus::GetAffectedCriticalDamageRate() const {
  // Skills scale only the unit's own part, not the base: a base of 1.5, an own rate of 0.4 and a
  // skill rate of 2 would give 2.3.
  const float bonus = criticalDamageRate_.Normalized() * skillStatus_.CriticalDamageRate().Value().Normalized();
  return PartRate::CreateNormalize(std::max(1.0f, BaseCriticalDamageRate.Normalized() + bonus));
}

UnitAttackStatus::UnitAttackStatus(const AttackProfile& profile, const ISkillStatus& skillStatus)
    : attack_(profile.Attack),
      powerType_(profile.PowerType),
      actionType_(profile.ActionType),
      targetCount_(profile.TargetCount),
      continuousCount_(profile.ContinuousCount),
      coolTime_(profile.CoolTime.Seconds()),
      skillStatus_(skillStatus),
      critical_(profile.CriticalRate, profile.CriticalDamageRate, skillStatus),
      bonuses_(profile.AdditionalAttacks) {
  skillStatus_.AttackSpeedRate().Subscribe(lifetime_, [this, duration = profile.CoolTime](PartRate rate) {
    coolTime_ = coolTime_.SetTotalSpeedRate(rate.Normalized());
    attackSpeed_.SetValue(Model::AttackSpeed(duration, rate));
  });
  // Computed from the unchanged base each time, so rates do not pile up: base 100 gives 120 at 1.2
  // and then 110 at 1.1, not 132.
  skillStatus_.AttackRate().Subscribe(
      lifetime_, [this](PartRate rate) { affectedAttack_.SetValue(Model::Attack(attack_.Value() * rate.Normalized())); });
}

AffectedAttackTargetCount UnitAttackStatus::AffectedAttackTargetCount() const {
  // Reductions leave at least one target: 2 with an additional -3 still gives 1.
  return Model::AffectedAttackTargetCount(std::max(1, targetCount_.Value() + skillStatus_.AttackTargetCountAdditional().Value()));
}

void UnitAttackStatus::AttackStart(DamageTargets targets) {
  // Stored before the event, so that subscribers can already read the new targets. The cool time
  // starts after they have run.
  attackTargets_ = {targets.begin(), targets.end()};
  onAttackStart_.OnNext();
  coolTime_ = coolTime_.Start();
}

void UnitAttackStatus::PostAttackImpact(DamageTargets targets) {
  prevAttackTargets_ = {targets.begin(), targets.end()};
  bonuses_.Increment();
}

UnitAttackAreaStatus::UnitAttackAreaStatus(AttackArea base, const IAttackSkillStatus& skillStatus) {
  // Expands the captured base, not the current area, so repeated changes do not compound.
  skillStatus.AttackAreaRate().Subscribe(lifetime_,
                                         [this, base](PartRate rate) { area_.SetValue(base.Expand(rate.Normalized())); });
}

bool UnitAttackAreaStatus::IsInRange(const BodyArea& attackerBodyArea, const IDamageable& target) const {
  return attackerBodyArea.Reaches(target.BodyArea(), area_.Value().Value());
}

}  // namespace Vorlan::Domain::InGame::Model
