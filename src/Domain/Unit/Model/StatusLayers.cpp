#include "Domain/Unit/Model/StatusLayers.h"

namespace Vorlan::Domain::Unit::Model {

StatusValues StatusValues::Plus(const StatusValues& other) const {
  return {
      .Cost = Cost + other.Cost,
      .HP = HP + other.HP,
      .Attack = Attack + other.Attack,
      .AttackCoolTime = AttackCoolTime.Sum(other.AttackCoolTime),
      .ReSortieCoolTime = ReSortieCoolTime.Sum(other.ReSortieCoolTime),
      .HitAreaSize = HitAreaSize + other.HitAreaSize,
      .AttackRange = AttackRange + other.AttackRange,
      .SearchRange = SearchRange + other.SearchRange,
      .Speed = Speed + other.Speed,
      .BlockLevel = BlockLevel + other.BlockLevel,
      .BlockRange = BlockRange + other.BlockRange,
      .SpecialAttack = SpecialAttack + other.SpecialAttack,
      .PhysicsDefense = PhysicsDefense + other.PhysicsDefense,
      .EnergyDefense = EnergyDefense + other.EnergyDefense,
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

StatusValues ClassStatus::Calculate(const StatusValues& running) const { return running.Plus({.BlockLevel = BlockLevel()}); }

StatusValues EquipmentStatus::Calculate(const StatusValues& running) const {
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

StatusValues MemoryStatus::Calculate(const StatusValues& running) const { return running.Plus({.HP = hp_, .Attack = attack_}); }

}  // namespace Vorlan::Domain::Unit::Model
