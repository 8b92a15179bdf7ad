/*
 * Flattens a deck hero into the battle's `Status`. The public constructor asks the unit for its
 * total status once and delegates here, so the stats all come from that one total.
 */
#include "Domain/InGame/Model/Deck/Status.h"

namespace Vorlan::Domain::InGame::Model {

// Only the class status and the skills come from `unit` itself. Two fields change name on the way:
// `ArousalLevel` is the total's rarity and `HitRange` its hit area size. No initializer reads
// another field, so their order carries no dependency.
Status::Status(const Unit::Model::IOutGameDeckUnit& unit, const Unit::Model::IStatus& total)
    : UnitId(total.UnitId()),
      Level(total.Level()),
      ClassStatus(unit.ClassStatus()),
      Skills(unit.Skills()),
      ArousalLevel(total.Rarity()),
      Attribute(total.Attribute()),
      AttackActionType(total.AttackActionType()),
      UnitType(total.UnitType()),
      HP(total.HP()),
      Attack(total.Attack()),
      AttackPowerType(total.AttackPowerType()),
      AttackCoolTime(total.AttackCoolTime()),
      AttackTargetCount(total.AttackTargetCount()),
      AttackContinuousCount(total.AttackContinuousCount()),
      AdditionalAttacks(total.AdditionalAttacks()),
      ProjectileSpeed(total.ProjectileSpeed()),
      HitRange(total.HitAreaSize()),
      AttackRange(total.AttackRange()),
      SearchRange(total.SearchRange()),
      Speed(total.Speed()),
      BlockLevel(total.BlockLevel()),
      BlockRange(total.BlockRange()),
      SpecialAttack(total.SpecialAttack()),
      PhysicsDefense(total.PhysicsDefense()),
      EnergyDefense(total.EnergyDefense()),
      CriticalRate(total.CriticalRate()),
      CriticalDamageRate(total.CriticalDamageRate()),
      RelocatePreparingTime(total.RelocatePreparingTime()),
      RelocateCoolTime(total.RelocateCoolTime()) {}

}  // namespace Vorlan::Domain::InGame::Model
