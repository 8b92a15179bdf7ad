/*
 * Restores hit points in two ways, both set up for a unit when it arrives. A periodic buff starts
 * a beat of healing that lasts until no such buff is left or the unit despawns. Absorption instead
 * listens to the damage a victim takes, traces it to the attacker, and heals that attacker if it
 * bears the buff.
 */
#include "Domain/InGame/UseCase/Affect/Heals.h"

#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/UseCase/Affect/Periodic.h"
#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Domain::InGame::UseCase {

template <class Bearer>
Subscription AffectHealPeriodic::StartHealing(const Bearer& unit) {
  const BuffDebuffStatus& buffs = unit.BuffDebuffStatus();
  // Each removal is examined, but the stream publishes only if no periodic heal remains, so losing
  // one of two buffs keeps the beat going.
  const auto lastBuffGone =
      buffs.BuffDebuffs().ObserveRemove().AsEvent().Where([&buffs] { return !buffs.Exists(BuffDebuffType::HealPeriodic); });
  const auto heal = [&target = unit.DamageStatus()] {
    target.Heal({&target, Heal(target.HP().MaxHP().Value() * HealPeriodic::HealRate.Normalized()), BuffDebuffType::HealPeriodic});
  };
  return Periodic{.Interval = HealPeriodic::HealInterval, .IsHeld = [&unit] { return IsRelocating(unit); }, .Beat = heal}.Run(
      time_, Merge(lastBuffGone, unit.OnDespawned().AsEvent()), lifetime_);
}

AffectHealPeriodic::AffectHealPeriodic(const IInGameTime& time, const ISpawnedUnitList& units) : time_(time) {
  WatchArrivals(units, lifetime_, [this](const auto& unit) {
    const auto onAdded = [this, &unit, healing = Subscription()](const auto& added) mutable {
      // `healing` lives in this unit's own mutable lambda. While it is active a second buff is
      // ignored; once it has stopped, the next buff starts a new interval.
      if (added.value->Type() == BuffDebuffType::HealPeriodic && !healing.IsActive()) healing = StartHealing(unit);
    };
    unit.BuffDebuffStatus().BuffDebuffs().ObserveAdd().Subscribe(lifetime_, onAdded);
  });
}

AffectHpAbsorption::AffectHpAbsorption(const ISpawnedUnitList& units) : units_(units) {
  WatchArrivals(units, lifetime_, [this](const ISkillEffectable& victim) {
    victim.DamageStatus().OnDamage().Subscribe(lifetime_, [this, &victim](const DamageResults& batch) { Absorb(victim, batch); });
  });
}

void AffectHpAbsorption::Absorb(const ISkillEffectable& victim, const DamageResults& batch) const {
  constexpr float HealVfxLag = 1;
  const DamageResource& resource = batch.DamageResource;
  const bool isAbsorbable = IsHpAbsorbable(resource.DamageType) || resource.BuffDebuffType == BuffDebuffType::CounterAttack;
  const IBattleUnit* attacker =
      resource.Attacker && isAbsorbable ? FindFighter(units_, resource.Attacker->AttackerUniqueIndex()) : nullptr;
  const auto buff = attacker ? attacker->BuffDebuffStatus().TryGet(BuffDebuffType::HpAbsorption) : nullptr;
  if (!buff) return;

  UnitDamageStatus& healed = attacker->DamageStatus();
  int healCount = 0;
  for (const DamageResult& hit : batch.Results) {
    // The share is taken from the actual change in hit points, not from the damage that was
    // requested.
    const float taken = hit.ChangeHPDifference.Before.Value() - hit.ChangeHPDifference.After.Value();
    const float absorbed = taken * HpAbsorption::AbsorptionRate.Normalized();
    if (absorbed <= 0) continue;
    // Only hits that heal are counted: if the second of three takes nothing, the first and third
    // get delays of 0 and one interval. The delays concern the visual effects; the heals are all
    // requested within this call.
    const float delay = DamageEffectConstants::MultiDamageInterval * static_cast<float>(healCount++);
    victim.BuffDebuffStatus().RequestPlayActivationVfx(
        {buff->EffectVfxNames().ActivationVfxNames, TimeUnit::CreateSeconds(delay)});
    healed.Heal({&healed,
                 Heal(absorbed),
                 BuffDebuffType::HpAbsorption,
                 {HpAbsorptionHealVfxNames(), TimeUnit::CreateSeconds(delay + HealVfxLag)}});
  }
}

}  // namespace Vorlan::Domain::InGame::UseCase
