#pragma once

#include <variant>

#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Enemy/SpawnOrder.h"
#include "Domain/InGame/Model/Route/UnitDirections.h"

namespace Vorlan::Domain::InGame::Model {

class IPassiveSkillOrderCollection;
class UnitArena;
struct EnemySpawn;
struct UnitServices;

/// A new enemy, still without its move status.
struct EnemyCreateResult {
  IEnemyUnit* Unit;
  /// The same unit under the face of its kind.
  std::variant<IEnemyMelee*, IEnemyAir*, IEnemyShooter*, IEnemyBoss*> Kind;
};

/// How the spawner publishes an enemy of one kind.
template <class T>
struct EnemySpawnResult {
  T* Unit;
};

/// Makes the enemies and forts of spawn orders and hands them to the arena. A spawn point must belong to the battle's routes.
/// One per battle.
class EnemyUnitFactory {
 public:
  EnemyUnitFactory(UnitArena& arena, const UnitServices& services, const SkillFactory& skills,
                   const IPassiveSkillOrderCollection& skillOrders)
      : arena_(arena), services_(services), skills_(skills), skillOrders_(skillOrders) {}

  /// Fails, leaving nothing behind, for a flying melee enemy without a behaviour tree or a skill that cannot be built.
  EnemyCreateResult Create(int spawnIndex, const EnemySpawnOrder& order, const UnitDirectionPoint& spawnPoint) const;
  IEnemyFort& CreateFort(int spawnIndex, const FortSpawnOrder& order, const UnitDirectionPoint& spawnPoint) const;

 private:
  template <class T, class Face>
  EnemyCreateResult CreateAs(const EnemySpawn& spawn) const;

  UnitArena& arena_;
  const UnitServices& services_;
  const SkillFactory& skills_;
  const IPassiveSkillOrderCollection& skillOrders_;
};

}  // namespace Vorlan::Domain::InGame::Model
