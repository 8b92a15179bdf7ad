#pragma once

#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Puts an ailment on the ally or enemy whose onset points have reached the limit.
class AffectDisorderOnOnset final : public Subscriber {
 public:
  AffectDisorderOnOnset(const OnsetPointCollections& onsetPoints, const ISpawnedUnitList& units, const DisorderFactory& factory);
};

/// Clears a unit's onset points when their ailment is over or the unit leaves. A debuff disabler clears the ailments too.
class ResetOnsetPoint final : public Subscriber {
 public:
  ResetOnsetPoint(OnsetPointCollections& onsetPoints, const ISpawnedUnitList& units);

 private:
  void Watch(const ISkillEffectable& unit);

  OnsetPointCollections& onsetPoints_;
};

/// Takes a share of the maximum hit points from the bearers of one ailment at an interval, but not from a relocating ally.
class AffectPeriodicDamageBase : public Subscriber {
 protected:
  AffectPeriodicDamageBase(const IInGameTime& time, const ISpawnedUnitList& units, DisorderType type, TimeUnit interval,
                           PartRate rate);
};

template <class Ailment, DisorderType Type>
class AffectPeriodicDamage final : public AffectPeriodicDamageBase {
 public:
  AffectPeriodicDamage(const IInGameTime& time, const ISpawnedUnitList& units)
      : AffectPeriodicDamageBase(time, units, Type, Ailment::EffectiveInterval, Ailment::DamageRate) {}
};
using AffectPoison = AffectPeriodicDamage<Poison, DisorderType::Poison>;
using AffectDeadlyPoison = AffectPeriodicDamage<DeadlyPoison, DisorderType::DeadlyPoison>;
using AffectCurse = AffectPeriodicDamage<Curse, DisorderType::Curse>;
using AffectBurn = AffectPeriodicDamage<Burn, DisorderType::Burn>;

/// Hurts a lacerated unit once for each hit of its own attacks, be they normal or skills.
class AffectLaceration final : public Subscriber {
 public:
  explicit AffectLaceration(const ISpawnedUnitList& units);
};

}  // namespace Vorlan::Domain::InGame::UseCase
