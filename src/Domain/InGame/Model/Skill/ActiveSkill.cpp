/*
 * Runs the cool time of an active skill and works out its damage. The enabled flag is derived from
 * the remaining cool time, so `Start` and `Shorten` recompute it after they change that time.
 * `Start` also ends the first cool time for good, which decides which shortening method still
 * acts.
 */
#include "Domain/InGame/Model/Skill/ActiveSkill.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/DamageCalculator.h"
#include "Domain/InGame/Model/Skill/SkillStrike.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

CoolTime Running(PartRate seconds) { return CoolTime(seconds.Normalized()).Start(); }

}  // namespace

// The base reads its targeting values before `order` is moved from. The cool time reads `order_`,
// which must therefore stay declared before `remainingCoolTime_`.
ActiveSkill::ActiveSkill(const IActiveSkillDamageCalculatable& calculator, ActiveSkillOrder order, IAllyUnit& owner,
                         SkillEffects effects)
    : SkillTargetParameter(SkillTargetingUnit(owner), order.TargetSide, order.TargetType, order.Range, order.TargetValue),
      calculator_(calculator),
      order_(std::move(order)),
      ownerUnit_(owner),
      effects_(std::move(effects)),
      remainingCoolTime_(Running(order_.FirstCoolTime)) {}

void ActiveSkill::ShortenFirstCoolTime(TimeUnit time) {
  if (isFirstCoolTime_) Shorten(time);
}

void ActiveSkill::ShortenCoolTime(TimeUnit time) {
  if (!isFirstCoolTime_) Shorten(time);
}

void ActiveSkill::Start() {
  isFirstCoolTime_ = false;
  remainingCoolTime_.SetValue(Running(order_.CoolTime));
  // Precedes `OnNext`, so that subscribers to the start already see the new cool time and flag.
  UpdateEnabled();
  onStart_.OnNext();
}

void ActiveSkill::Execute(const ISpawnedUnitList& spawnedUnitList, SkillTargetSpan targets) const {
  Strike(*this, spawnedUnitList, targets);
}

DamageRequests ActiveSkill::GetDamageRequests(const IDamageable& target) const {
  std::vector<DamageRequest> hits;
  // A count of 3 asks the calculator three times; 0 leaves the list of hits empty.
  for (int hit = 0; hit < AttackContinuousCount(); ++hit) hits.push_back(calculator_.CalculateDamage(target, *this));
  return DamageRequests::Multi(DamageResource::Create(ownerUnit_, VfxNames(), DamageType::ActiveSkillAttack),
                               target.DamageStatus(), std::move(hits));
}

void ActiveSkill::Shorten(TimeUnit time) {
  UpdateRemainingCoolTime(time.Seconds());
  UpdateEnabled();
}

}  // namespace Vorlan::Domain::InGame::Model
