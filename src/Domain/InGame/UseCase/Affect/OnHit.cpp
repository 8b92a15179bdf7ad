/*
 * Answers hits with follow-ups, from either end of an attack. Counter attacks start from damage
 * that a defender has received, pass a chain of checks and are sent back as a single damage
 * request. The on-critical and on-attack effects start from the attacker's finished batches
 * instead, and share one routine that repeats the effects by a hit count.
 */
#include "Domain/InGame/UseCase/Affect/OnHit.h"

#include <algorithm>

#include "Core/Random.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"
#include "Domain/InGame/Model/Status/OnHitEffectStatus.h"
#include "Domain/InGame/UseCase/Attack/Delivery.h"
#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

// Two effects and three hits make six executions, all on the batch's target. The snapshot keeps
// the loop steady if an execution changes the held effects.
template <class Kind>
void Inflict(const OnHitEffectStatus<Kind>& effects, const DamageRequests& batch, std::ptrdiff_t hitCount) {
  for (const auto& effect : effects.Effects().Snapshot()) {
    for (std::ptrdiff_t hit = 0; hit < hitCount; ++hit) effect->Execute(batch.Target->UnitIndex());
  }
}

}  // namespace

AffectCounterAttack::AffectCounterAttack(const ISpawnedUnitList& units, const IVfxCollection& vfx,
                                         const DamageCalculatorFactory& calculators, IRandomModule& random)
    : units_(units), vfx_(vfx), calculators_(calculators), random_(random) {
  WatchArrivals(units, lifetime_, [this](IBattleUnit& defender) {
    defender.DamageStatus().OnDamage().Subscribe(
        lifetime_, [this, &defender](const DamageResults& batch) { Counter(defender, batch.DamageResource); });
  });
}

void AffectCounterAttack::Counter(IBattleUnit& defender, const DamageResource& attack) const {
  // A late projectile still hits an enemy that has left the field.
  if (defender.IsDespawned() || IsImmobile(defender) || !attack.Attacker || !attack.CanCounterAttack()) return;
  // A rate of 0.3 strikes back on a roll of 0.25 but not on 0.3 itself, so a rate of 0 fails even
  // on a roll of 0.
  if (defender.SkillStatus().CounterRate().Value().Normalized() <= random_.Value()) return;

  const UniqueUnitIndex index = attack.Attacker->AttackerUniqueIndex();
  // An attacker of the defender's own index type is treated like one that cannot be found, and the
  // next line turns both away.
  const IBattleUnit* attacker = index.IndexType() != defender.UnitIndex().IndexType() ? FindFighter(units_, index) : nullptr;
  if (!attacker || !defender.AttackAreaStatus().IsInRange(defender.BodyArea(), *attacker)) return;

  const AttackerUnitId id = defender.AttackerUnitId();
  auto vfx = id.IsAlly() ? vfx_.GetAttack(id.AsAllyUnitId(), MotionNumber{1, 1}) : vfx_.GetAttack(id.AsEnemyUnitId());
  // This type marks the damage as a counter. AffectHpAbsorption looks for it too, so a counter can
  // heal a defender that bears the absorption buff.
  const auto resource = DamageResource::Create(defender, std::move(vfx), BuffDebuffType::CounterAttack);
  UnitDamageStatus& target = attacker->DamageStatus();
  SendBuffDebuffDamage::Do(target,
                           DamageRequests::Single(resource, target, calculators_.Create(defender, resource).Calculate(target)));
}

AffectCriticalTargetingEffect::AffectCriticalTargetingEffect(const ISpawnedUnitList& units) {
  WatchArrivals(units, lifetime_, [this](const IBattleUnit& unit) {
    unit.AttackStatus().OnPostAttack().Subscribe(lifetime_, [&unit](const DamageRequests& batch) {
      // Counts the critical requests only: a batch of five with two criticals runs each effect
      // twice, and one without any runs none.
      Inflict(unit.CriticalTargetingEffectStatus(), batch, std::ranges::count_if(batch.Requests, &DamageRequest::IsCritical));
    });
  });
}

AffectEnchantAttackEffect::AffectEnchantAttackEffect(const ISpawnedUnitList& units) {
  WatchArrivals(units, lifetime_, [this](const IBattleUnit& unit) {
    unit.AttackStatus().OnPostAttack().Subscribe(lifetime_, [&unit](const DamageRequests& batch) {
      if (batch.DamageResource.IsNormalAttackDamage())
        Inflict(unit.EnchantAttackEffectStatus(), batch, std::ssize(batch.Requests));
    });
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
