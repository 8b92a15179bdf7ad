/*
 * Chooses the enemy class from the order's behaviour, action type and ground or air setting,
 * builds it with its passive skills and hands it to the arena. Forts take a shorter path without
 * skills.
 */
#include "Domain/InGame/Model/Assembly/EnemyUnitFactory.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Enemy/EnemyKinds.h"
#include "Domain/InGame/Model/Skill/SkillFactory.h"
#include "Domain/InGame/Model/Skill/SkillOrderCollections.h"
#include "Domain/InGame/Model/Unit/UnitArena.h"

namespace Vorlan::Domain::InGame::Model {

template <class T, class Face>
EnemyCreateResult EnemyUnitFactory::CreateAs(const EnemySpawn& spawn) const {
  auto unit = arena_.Make<T>(spawn, services_);
  // Done before adoption, so a failing skill leaves the arena without a half-built enemy.
  unit->SetSkills(skills_.CreateAuto(skillOrders_.GetPassiveSkills(spawn.Order), *unit));
  Face& enemy = arena_.Adopt(std::move(unit));
  return {&enemy, &enemy};
}

EnemyCreateResult EnemyUnitFactory::Create(int spawnIndex, const EnemySpawnOrder& order,
                                           const UnitDirectionPoint& spawnPoint) const {
  const EnemySpawn spawn{EnemyIndex(spawnIndex), order, spawnPoint};
  const bool strikes = order.AttackActionType == AttackActionType::Melee;
  const bool shoots = order.AttackActionType == AttackActionType::Shoot;
  // Must come first: a ground melee order with a behaviour id also fits the next test and would
  // otherwise become an `EnemyMelee`.
  if (order.BehaviorId.Exists()) return CreateAs<EnemyBoss, IEnemyBoss>(spawn);
  if (strikes && IsGround(order.GroundOrAir)) return CreateAs<EnemyMelee, IEnemyMelee>(spawn);
  if (shoots && IsAir(order.GroundOrAir)) return CreateAs<EnemyAir, IEnemyAir>(spawn);
  if (shoots && IsGround(order.GroundOrAir)) return CreateAs<EnemyShooter, IEnemyShooter>(spawn);
  // A melee order for the air without a behaviour id ends here, for example.
  Fail("Creator not found. {}, {}", order.AttackActionType, order.GroundOrAir);
}

IEnemyFort& EnemyUnitFactory::CreateFort(int spawnIndex, const FortSpawnOrder& order,
                                         const UnitDirectionPoint& spawnPoint) const {
  return arena_.Adopt(arena_.Make<EnemyFort>(EnemyIndex(spawnIndex), order, spawnPoint, services_));
}

}  // namespace Vorlan::Domain::InGame::Model
