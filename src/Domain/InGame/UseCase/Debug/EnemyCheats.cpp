/*
 * Debug blows against the enemies on the field. Both entry points gather their targets through one
 * helper, which adds the forts on request, and then act on each target's damage status.
 */
#include "Domain/InGame/UseCase/Debug/EnemyCheats.h"

#include <vector>

#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

std::vector<IDamageable*> Opponents(const ISpawnedUnitList& units, bool includeFort) {
  // The blows walk this copy, so a unit that leaves the live list as it dies cannot upset the
  // loop.
  std::vector<IDamageable*> opponents(units.GetEnemyList().begin(), units.GetEnemyList().end());
  if (includeFort) opponents.insert(opponents.end(), units.GetFortList().begin(), units.GetFortList().end());
  return opponents;
}

}  // namespace

void DamageOf5PercentForEnemies::DamageAll(bool includeFort) {
  const auto resource = DamageResource::CreateNoAttacker(VfxNames::Empty(), DamageType::NormalAttack);
  for (const IDamageable* opponent : Opponents(units_, includeFort)) {
    UnitDamageStatus& target = opponent->DamageStatus();
    // The share is of the maximum, not of what is left: 2000 maximum hit points give 100 each
    // time.
    target.Damage(DamageRequests::Single(resource, target, {Damage(target.HP().MaxHP().Value() * 0.05f)}));
  }
}

void DestroyAllEnemies::DestroyAll(bool includeFort) {
  for (const IDamageable* opponent : Opponents(units_, includeFort)) opponent->DamageStatus().Fatal();
}

}  // namespace Vorlan::Domain::InGame::UseCase
