/*
 * Runs ailments from outbreak to aftermath through subscriptions made in constructors. Onset
 * results become disorders on the unit, and the added disorder is the event that starts the damage
 * systems, which act on a beat of battle time or on the unit's own attacks. Both stop when the
 * disorder ends or the unit despawns. In the other direction, a condition that is removed, a unit
 * that leaves or a debuff disabler that arrives resets onset points.
 */
#include "Domain/InGame/UseCase/Affect/Ailments.h"

#include <memory>
#include <vector>

#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/UseCase/Affect/Periodic.h"
#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

/// Calls `start(unit, stop)` whenever an ally or enemy falls ill with `type`. `stop` publishes when that is over or the unit
/// leaves.
template <class Start>
void WatchAilment(const ISpawnedUnitList& units, DisorderType type, Lifetime& lifetime, Start start) {
  WatchArrivals(units, lifetime, [type, &lifetime, start](const auto& unit) {
    const auto onAdded = [type, start, &unit](const CollectionEvent<std::shared_ptr<IDisorder>>& added) {
      // The stop stream belongs to this one disorder object, so a later one of the same type gets
      // its own start and stop.
      if (added.value->Type() == type) start(unit, Merge(added.value->OnEnded(), unit.OnDespawned().AsEvent()));
    };
    unit.StatusCondition().Disorders().ObserveAdd().Subscribe(lifetime, onAdded);
  });
}

/// Hits of `rate` of the unit's maximum hit points each, which no defence lessens.
void Hurt(const IDamageable& unit, DisorderType type, PartRate rate, std::size_t hitCount) {
  UnitDamageStatus& target = unit.DamageStatus();
  // A share of the maximum, not of what is left: with 2000 maximum hit points and a rate of 0.05,
  // each hit asks for 100. A hit count of three sends three such requests in one batch.
  const DamageRequest hit{Damage(target.HP().MaxHP().Value() * rate.Normalized())};
  auto resource = DamageResource::CreateNoAttacker(ConstantEffectVfxs::GetEffectVfxNames(type).ActivationVfxNames, type);
  target.Damage(DamageRequests::Multi(std::move(resource), target, std::vector(hitCount, hit)));
}

}  // namespace

AffectDisorderOnOnset::AffectDisorderOnOnset(const OnsetPointCollections& onsetPoints, const ISpawnedUnitList& units,
                                             const DisorderFactory& factory) {
  onsetPoints.OnOnset().Subscribe(lifetime_, [&units, &factory](const OnsetResult& onset) {
    // Forts carry no ailments and are not looked for, so their outbreaks end here too.
    IBattleUnit* unit = FindFighter(units, onset.UnitIndex);
    if (!unit) {
      Log::Error("対象のユニットが見つかりませんでした。");
      return;
    }
    auto disorder = factory.Create(onset.DisorderType);
    // Has to precede the next line, which moves the pointer away and leaves `disorder` empty.
    disorder->SubscribeEndCondition();
    unit->AddStatusCondition(std::move(disorder));
  });
}

ResetOnsetPoint::ResetOnsetPoint(OnsetPointCollections& onsetPoints, const ISpawnedUnitList& units) : onsetPoints_(onsetPoints) {
  WatchArrivals(units, lifetime_, [this](const ISkillEffectable& unit) { Watch(unit); });
  const auto reset = [this](const auto& removed) { onsetPoints_.Reset(removed.value->UnitIndex()); };
  units.GetAllyList().ObserveRemove().Subscribe(lifetime_, reset);
  units.GetEnemyList().ObserveRemove().Subscribe(lifetime_, reset);
}

void ResetOnsetPoint::Watch(const ISkillEffectable& unit) {
  unit.StatusCondition().OnChangedCondition().Subscribe(lifetime_, [this, &unit](StatusConditionResult change) {
    // The onset of a condition leaves the points alone; its end resets those of its own type only.
    if (!change.IsAdd) onsetPoints_.Reset(change.Type, unit.UnitIndex());
  });
  unit.BuffDebuffStatus().BuffDebuffs().ObserveAdd().Subscribe(lifetime_, [this, &unit](const auto& added) {
    // Any other buff gives null here and changes nothing.
    const auto* disabler = dynamic_cast<const DebuffDisabler*>(added.value.get());
    if (!disabler) return;
    if (disabler->IsAll()) {
      onsetPoints_.Reset(unit.UnitIndex());
      unit.StatusCondition().DisableAll();
    } else {
      onsetPoints_.Reset(disabler->Target(), unit.UnitIndex());
      unit.StatusCondition().Disable(disabler->Target());
    }
  });
}

AffectPeriodicDamageBase::AffectPeriodicDamageBase(const IInGameTime& time, const ISpawnedUnitList& units, DisorderType type,
                                                   TimeUnit interval, PartRate rate) {
  WatchAilment(units, type, lifetime_, [=, this, &time](const auto& unit, Stream<> stop) {
    // Type, interval and rate are copied because this runs after the constructor has returned;
    // `time` is held by reference and must outlive the subscriptions.
    Periodic{.Interval = interval,
             .IsHeld = [&unit] { return IsRelocating(unit); },
             .Beat = [&unit, type, rate] { Hurt(unit, type, rate, 1); }}
        .Run(time, stop, lifetime_);
  });
}

AffectLaceration::AffectLaceration(const ISpawnedUnitList& units) {
  WatchAilment(units, DisorderType::Laceration, lifetime_, [this](const IBattleUnit& unit, Stream<> stop) {
    unit.AttackStatus().OnPostAttack().TakeUntil(stop).Subscribe(lifetime_, [&unit](const DamageRequests& batch) {
      // An attack batch of three requests costs the attacker itself three hits of `DamageRate`;
      // other batches cost it nothing.
      if (batch.DamageResource.IsAttackDamage())
        Hurt(unit, DisorderType::Laceration, Laceration::DamageRate, batch.Requests.size());
    });
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
