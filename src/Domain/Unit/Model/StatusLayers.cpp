/*
 * Holds the arithmetic of the fold. Each layer puts its share into a StatusValues and returns the
 * running values plus that share, so a layer neither changes itself nor the values passed in.
 * Integer fields that a layer does not name are 0 and leave the running figure as it was.
 */
#include "Domain/Unit/Model/StatusLayers.h"

#include "Domain/Arithmetic.h"

namespace Vorlan::Domain::Unit::Model {

StatusValues StatusValues::Plus(const StatusValues& other) const {
  // Each field must be listed here: one left out would fall back to its default in the result and
  // lose what earlier layers had added.
  return {
      .Cost = WrappingAdd(Cost, other.Cost),
      .HP = WrappingAdd(HP, other.HP),
      .Attack = WrappingAdd(Attack, other.Attack),
      .AttackCoolTime = AttackCoolTime.Sum(other.AttackCoolTime),
      .ReSortieCoolTime = ReSortieCoolTime.Sum(other.ReSortieCoolTime),
      .HitAreaSize = WrappingAdd(HitAreaSize, other.HitAreaSize),
      .AttackRange = WrappingAdd(AttackRange, other.AttackRange),
      .SearchRange = WrappingAdd(SearchRange, other.SearchRange),
      .Speed = WrappingAdd(Speed, other.Speed),
      .BlockLevel = WrappingAdd(BlockLevel, other.BlockLevel),
      .BlockRange = WrappingAdd(BlockRange, other.BlockRange),
      .SpecialAttack = WrappingAdd(SpecialAttack, other.SpecialAttack),
      .PhysicsDefense = WrappingAdd(PhysicsDefense, other.PhysicsDefense),
      .EnergyDefense = WrappingAdd(EnergyDefense, other.EnergyDefense),
      .CriticalRate = CriticalRate.Sum(other.CriticalRate),
      .CriticalDamageRate = CriticalDamageRate.Sum(other.CriticalDamageRate),
      .RelocatePreparingTime = RelocatePreparingTime.Sum(other.RelocatePreparingTime),
      .RelocateCoolTime = RelocateCoolTime.Sum(other.RelocateCoolTime),
  };
}

StatusValues Status::Calculate(const StatusValues& running) const {
  return running.Plus({.ReSortieCoolTime = reSortieCoolTime_, .HitAreaSize = hitAreaSize_});
}

StatusValues RarityStatus::Calculate(const StatusValues& running) const {
  // Goes through the accessors, not the raw record, so that growth by level and the conversion of
  // times and rates are applied.
  return running.Plus({
      .Cost = Cost(),
      .HP = HP(),
      .Attack = Attack(),
      .AttackCoolTime = AttackCoolTime(),
      .AttackRange = AttackRange(),
      .SearchRange = SearchRange(),
      .Speed = Speed(),
      .BlockRange = BlockRange(),
      .SpecialAttack = SpecialAttack(),
      .PhysicsDefense = PhysicsDefense(),
      .EnergyDefense = EnergyDefense(),
      .CriticalRate = CriticalRate(),
      .CriticalDamageRate = CriticalDamageRate(),
      .RelocatePreparingTime = RelocatePreparingTime(),
      .RelocateCoolTime = RelocateCoolTime(),
  });
}

// Attack counts and projectile speed are not summed; the total takes them from its identity.
StatusValues ClassStatus::Calculate(const StatusValues& running) const { return running.Plus({.BlockLevel = BlockLevel()}); }

StatusValues EquipmentStatus::Calculate(const StatusValues& running) const {
  // The rates are stored raw and converted here, to match the PartRate fields of the running
  // values.
  return running.Plus({
      .Attack = values_.Attack,
      .AttackRange = values_.AttackRange,
      .Speed = values_.Speed,
      .BlockLevel = values_.BlockLevel,
      .SpecialAttack = values_.SpecialAttack,
      .PhysicsDefense = values_.PhysicsDefense,
      .EnergyDefense = values_.EnergyDefense,
      .CriticalRate = MasterRate(values_.CriticalRate),
      .CriticalDamageRate = MasterRate(values_.CriticalDamageRate),
  });
}

// Besides the rarity layer, this is the only one here that adds HP.
StatusValues MemoryStatus::Calculate(const StatusValues& running) const { return running.Plus({.HP = hp_, .Attack = attack_}); }

}  // namespace Vorlan::Domain::Unit::Model
