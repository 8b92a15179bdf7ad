/*
 * Converts a raw master data row into an enemy, giving plain numbers their units on the way.
 */
#include "Domain/Unit/Model/Enemy.h"

namespace Vorlan::Domain::Unit::Model {

// IsNamed is derived: an enemy with a behaviour id counts as named unless it is a boss, so a boss
// with behaviour 12 is not. A ShowDate that cannot be parsed becomes the default DateTime instead
// of failing. AttackCoolTime arrives in milliseconds, while the critical rates and Speed arrive in
// ten-thousandths, so 5000 means one half.
Enemy::Enemy(const Row& row)
    : EnemyId(row.EnemyId),
      ResourceId(Model::ResourceId::FromNumber(row.ResourceId)),
      Name(row.Name),
      NickName(row.NickName),
      FormName(row.FormName),
      Description(row.Description),
      ShowDate(DateTime::TryParse(row.ShowDate).value_or(DateTime())),
      IsShow(row.IsShow),
      IsBoss(row.IsBoss),
      IsNamed(!row.IsBoss && row.BehaviorId != 0),
      IsFort(row.IsFort),
      AttackActionType(row.AttackActionType),
      AttackPowerType(row.AttackPowerType),
      GroundOrAir(row.GroundOrAir),
      Hp(row.Hp),
      Attack(row.Attack),
      PhysicalDefense(row.PhysicalDefense),
      EnergyDefense(row.EnergyDefense),
      AttackCoolTime(MasterTime(row.AttackCoolTime)),
      AttackCount(row.AttackCount),
      AttackRange(row.AttackRange),
      TargetValue(row.TargetValue),
      CriticalRate(MasterRate(row.CriticalRate)),
      CriticalDamageRate(MasterRate(row.CriticalDamageRate)),
      Speed(MasterRate(row.Speed)),
      NeedBlockLevel(row.NeedBlockLevel),
      SpawnLimit(row.SpawnLimit),
      EnemyDescription(row.EnemyDescriptionId, row.EnemyDescription) {}

}  // namespace Vorlan::Domain::Unit::Model
