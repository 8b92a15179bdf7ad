#pragma once

#include "Domain/InGame/Model/Combat/DamageCalculator.h"
#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Lets a unit that is attacked strike back at once, by its counter rate, if the attacker is within its attack area. A counter
/// attack is not countered.
class AffectCounterAttack final : public Subscriber {
 public:
  AffectCounterAttack(const ISpawnedUnitList& units, const IVfxCollection& vfx, const DamageCalculatorFactory& calculators,
                      IRandomModule& random);

 private:
  void Counter(IBattleUnit& defender, const DamageResource& attack) const;

  const ISpawnedUnitList& units_;
  const IVfxCollection& vfx_;
  const DamageCalculatorFactory& calculators_;
  IRandomModule& random_;
};

/// Carries out a unit's on-critical effects for each critical hit that it lands, by any kind of attack.
class AffectCriticalTargetingEffect final : public Subscriber {
 public:
  explicit AffectCriticalTargetingEffect(const ISpawnedUnitList& units);
};

/// Carries out a unit's on-attack effects for each hit of its normal attacks.
class AffectEnchantAttackEffect final : public Subscriber {
 public:
  explicit AffectEnchantAttackEffect(const ISpawnedUnitList& units);
};

}  // namespace Vorlan::Domain::InGame::UseCase
