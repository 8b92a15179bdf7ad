#pragma once

#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Heals the bearers of a periodic-heal buff. Further buffs change neither the amount nor the rhythm.
class AffectHealPeriodic final : public Subscriber {
 public:
  AffectHealPeriodic(const IInGameTime& time, const ISpawnedUnitList& units);

 private:
  template <class Bearer>
  Subscription StartHealing(const Bearer& unit);

  const IInGameTime& time_;
};

/// Gives the bearer of an absorption buff a share of the hit points that its attacks and counter attacks take.
class AffectHpAbsorption final : public Subscriber {
 public:
  static VfxNames HpAbsorptionHealVfxNames() { return {"Effect/hp_absorption_activation_heal", "Se/Vorlan_SE060"}; }

  explicit AffectHpAbsorption(const ISpawnedUnitList& units);

 private:
  void Absorb(const ISkillEffectable& victim, const DamageResults& batch) const;

  const ISpawnedUnitList& units_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
