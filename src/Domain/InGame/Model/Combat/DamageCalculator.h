#pragma once

#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/SkillFwd.h"

namespace Vorlan::Domain::InGame::Model {

/// The extra attack rate that an attacker's killer buffs give against a target. It may be negative.
class IAdditionalKillerRateCalculator {
 public:
  virtual ~IAdditionalKillerRateCalculator() = default;
  [[nodiscard]] virtual PartRate Calculate(const IAttackable& attacker, const IUnitDamageStatus& target) const = 0;
};

/// Finds the attacker in the history, so that a projectile still counts after its shooter has left. One per battle.
class AdditionalKillerRateCalculator final : public IAdditionalKillerRateCalculator {
 public:
  AdditionalKillerRateCalculator(const ISpawnedUnitList& units, const ISpawnedHistoryUnitList& history)
      : units_(units), history_(history) {}

  [[nodiscard]] PartRate Calculate(const IAttackable& attacker, const IUnitDamageStatus& target) const override;

 private:
  const ISpawnedUnitList& units_;
  const ISpawnedHistoryUnitList& history_;
};

/// Calculates the hits of one attack made with the attacker's own power. Only a normal attack gets the class bonuses.
/// Like the other calculators it is a cheap value, and each hit draws its own spread and rolls.
class DamageCalculator {
 public:
  DamageCalculator(const IAttackable& attacker, const DamageResource& resource, const IAdditionalKillerRateCalculator& killer,
                   IRandomModule& random)
      : attacker_(attacker), isNormalAttack_(resource.IsNormalAttackDamage()), killer_(killer), random_(random) {}

  [[nodiscard]] CalculationResult Calculate(const IUnitDamageStatus& target) const;

 private:
  const IAttackable& attacker_;
  bool isNormalAttack_;
  const IAdditionalKillerRateCalculator& killer_;
  IRandomModule& random_;
};
using IDamageCalculatable = DamageCalculator;

class DamageCalculatorFactory {
 public:
  DamageCalculatorFactory(const IAdditionalKillerRateCalculator& killer, IRandomModule& random)
      : killer_(killer), random_(random) {}

  [[nodiscard]] DamageCalculator Create(const IAttackable& attacker, const DamageResource& resource) const {
    return {attacker, resource, killer_, random_};
  }

 private:
  const IAdditionalKillerRateCalculator& killer_;
  IRandomModule& random_;
};

class IActiveSkillDamageCalculatable {
 public:
  virtual ~IActiveSkillDamageCalculatable() = default;
  [[nodiscard]] virtual CalculationResult CalculateDamage(const IDamageable& target, const IActiveSkill& activeSkill) const = 0;
};

/// The normal formula with the skill's damage rate, ignored defence and sure critical in place of the class bonuses. One per
/// battle.
class ActiveSkillDamageCalculator final : public IActiveSkillDamageCalculatable {
 public:
  ActiveSkillDamageCalculator(const IAdditionalKillerRateCalculator& killer, IRandomModule& random)
      : killer_(killer), random_(random) {}

  [[nodiscard]] CalculationResult CalculateDamage(const IDamageable& target, const IActiveSkill& activeSkill) const override;

 private:
  const IAdditionalKillerRateCalculator& killer_;
  IRandomModule& random_;
};

class ISpecialSkillDamageCalculatable {
 public:
  virtual ~ISpecialSkillDamageCalculatable() = default;
  [[nodiscard]] virtual CalculationResult CalculateDamage(const IDamageable& target, const ISpecialSkill& specialSkill) const = 0;
};

/// The skill's own attack against the defence of its own power type, without attack or killer rates. One per battle.
class SpecialSkillDamageCalculator final : public ISpecialSkillDamageCalculatable {
 public:
  explicit SpecialSkillDamageCalculator(IRandomModule& random) : random_(random) {}

  [[nodiscard]] CalculationResult CalculateDamage(const IDamageable& target, const ISpecialSkill& specialSkill) const override;

 private:
  IRandomModule& random_;
};

}  // namespace Vorlan::Domain::InGame::Model
