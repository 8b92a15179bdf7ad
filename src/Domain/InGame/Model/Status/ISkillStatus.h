#pragma once

#include <memory>
#include <vector>

#include "Core/Reactive/ReactiveCollection.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Value/PartRate.h"

// The faces of a unit's `SkillStatus`, one for each of its readers. They hold their values themselves, because the damage
// formulas read them with every hit. A rate is a multiplier; a chance runs from 0 to 1.
namespace Vorlan::Domain::InGame::Model {

using DebuffDisablerList = std::vector<std::shared_ptr<const DebuffDisabler>>;

/// Scales the damage that a unit takes.
class IDamageSkillStatus {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& ReceiveDamageRate() const { return receiveDamageRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& EnergyDefenseRate() const { return energyDefenseRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& PhysicsDefenseRate() const { return physicsDefenseRate_; }

 protected:
  ReactiveProperty<PartRate> receiveDamageRate_{PartRate::One};
  ReactiveProperty<PartRate> energyDefenseRate_{PartRate::One};
  ReactiveProperty<PartRate> physicsDefenseRate_{PartRate::One};
};

/// The chances of taking no damage from a hit.
class IDamageNegationSkillStatus {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& AvoidRate() const { return avoidRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& ParryRate() const { return parryRate_; }

 protected:
  ReactiveProperty<PartRate> avoidRate_{PartRate::Zero};
  ReactiveProperty<PartRate> parryRate_{PartRate::Zero};
};

/// Scales normal attacks; `CounterRate` is the chance of striking back.
class IAttackSkillStatus {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& CounterRate() const { return counterRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& AttackRate() const { return attackRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& AttackSpeedRate() const { return attackSpeedRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& AttackAreaRate() const { return attackAreaRate_; }
  [[nodiscard]] const ReactiveProperty<int>& AttackTargetCountAdditional() const { return attackTargetCountAdditional_; }

 protected:
  ReactiveProperty<PartRate> counterRate_{PartRate::Zero};
  ReactiveProperty<PartRate> attackRate_{PartRate::One};
  ReactiveProperty<PartRate> attackSpeedRate_{PartRate::One};
  ReactiveProperty<PartRate> attackAreaRate_{PartRate::One};
  ReactiveProperty<int> attackTargetCountAdditional_{0};
};

/// Scales the maximum hit points.
class IHpSkillStatus {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& MaxHpRate() const { return maxHpRate_; }

 protected:
  ReactiveProperty<PartRate> maxHpRate_{PartRate::One};
};

/// Scales the chance and the damage of critical hits.
class ICriticalSkillStatus {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& CriticalRate() const { return criticalRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& CriticalDamageRate() const { return criticalDamageRate_; }

 protected:
  ReactiveProperty<PartRate> criticalRate_{PartRate::One};
  ReactiveProperty<PartRate> criticalDamageRate_{PartRate::One};
};

/// Scales the walking speed.
class ISpeedSkillStatus {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& SpeedRate() const { return speedRate_; }

 protected:
  ReactiveProperty<PartRate> speedRate_{PartRate::One};
};

/// Scales the special skill.
class ISpecialSkillStatus {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& SpecialAttackRate() const { return specialAttackRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& SpecialAttackDamageRangeRate() const { return specialAttackDamageRangeRate_; }

 protected:
  ReactiveProperty<PartRate> specialAttackRate_{PartRate::One};
  ReactiveProperty<PartRate> specialAttackDamageRangeRate_{PartRate::One};
};

/// Adds to the block level.
class IBlockSkillStatus {
 public:
  [[nodiscard]] const ReactiveProperty<int>& BlockCountAdditional() const { return blockCountAdditional_; }

 protected:
  ReactiveProperty<int> blockCountAdditional_{0};
};

/// The share of onset points, and of the chance of a fatal blow or knock-back, that a unit shrugs off.
class IDisorderResistanceStatus {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& DisorderResistanceRate() const { return disorderResistanceRate_; }

 protected:
  ReactiveProperty<PartRate> disorderResistanceRate_{PartRate::Zero};
};

/// Adds to the cost of a relocation.
class IRelocateStatus {
 public:
  [[nodiscard]] const ReactiveProperty<int>& RelocateCostAdditional() const { return relocateCostAdditional_; }

 protected:
  ReactiveProperty<int> relocateCostAdditional_{0};
};

/// Scales the damage dealt to targets in a certain state.
class IDisorderKiller {
 public:
  [[nodiscard]] const ReactiveProperty<PartRate>& DisorderedUnitKillerRate() const { return disorderedUnitKillerRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& StunUnitKillerRate() const { return stunUnitKillerRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& LacerationUnitKillerRate() const { return lacerationUnitKillerRate_; }
  [[nodiscard]] const ReactiveProperty<PartRate>& HalfPlusHpUnitKillerRate() const { return halfPlusHpUnitKillerRate_; }

 protected:
  ReactiveProperty<PartRate> disorderedUnitKillerRate_{PartRate::One};
  ReactiveProperty<PartRate> stunUnitKillerRate_{PartRate::One};
  ReactiveProperty<PartRate> lacerationUnitKillerRate_{PartRate::One};
  ReactiveProperty<PartRate> halfPlusHpUnitKillerRate_{PartRate::One};
};

/// The held buffs that keep ailments from setting in.
class IDebuffDisablerStatus {
 public:
  [[nodiscard]] const ReactiveProperty<DebuffDisablerList>& DebuffDisablers() const { return debuffDisablers_; }

 protected:
  ReactiveProperty<DebuffDisablerList> debuffDisablers_;
};

/// Every value that skills give a unit.
class ISkillStatus : public IDamageSkillStatus,
                     public IDamageNegationSkillStatus,
                     public IAttackSkillStatus,
                     public IHpSkillStatus,
                     public ICriticalSkillStatus,
                     public ISpeedSkillStatus,
                     public ISpecialSkillStatus,
                     public IBlockSkillStatus,
                     public IDisorderResistanceStatus,
                     public IRelocateStatus,
                     public IDisorderKiller,
                     public IDebuffDisablerStatus {};

/// The status ups and downs of a unit.
class IUpDownStatus {
 public:
  virtual ~IUpDownStatus() = default;
  [[nodiscard]] virtual const ReactiveCollection<std::shared_ptr<IStatusUpDown>>& Effects() const = 0;
  /// Puts a copy of `definition` on the unit; if it is not stackable, in place of its earlier copies.
  virtual bool Add(const IOriginalStatusUpDown& definition) = 0;
  virtual bool AddIfNotAffected(const IOriginalStatusUpDown& definition) = 0;
  virtual bool RemoveSelectAll(const IOriginalStatusUpDown& definition) = 0;
  virtual bool Remove(const IStatusUpDown& effect) = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
