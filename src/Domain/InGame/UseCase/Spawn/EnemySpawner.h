#pragma once

#include <tuple>
#include <unordered_set>

#include "Domain/InGame/Model/Assembly/EnemyUnitFactory.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Domain/InGame/UseCase/Spawn/SpawnObservers.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Says what can keep an enemy from walking: its own attack, for every enemy.
class MoveConditionFactory {
 public:
  static void Create(const IEnemyUnit& enemy, MoveConditions& conditions);
};

/// Puts the enemies and forts that are due on the field, and takes them off the live lists when they despawn. An order that
/// cannot be spawned, for a route that the map lacks for instance, is logged once and left out from then on, so that it holds up
/// neither the orders after it nor the log.
class EnemySpawner final : public Subscriber {
 public:
  EnemySpawner(const IInGameTime& time, const IUnitDirectionsList& routes, IEnemyUnitAdditive& field,
               const EnemyUnitFactory& factory, const IWaveCollection& waves, const IFortSpawnObserver& forts,
               const IEnemySpawnObserver& enemies);

  // Each enemy comes on exactly one of these four, before it joins the live list.
  [[nodiscard]] Stream<EnemySpawnResult<IEnemyMelee>> OnSpawnedMelee() const { return std::get<Of<IEnemyMelee>>(byKind_); }
  [[nodiscard]] Stream<EnemySpawnResult<IEnemyAir>> OnSpawnedAir() const { return std::get<Of<IEnemyAir>>(byKind_); }
  [[nodiscard]] Stream<EnemySpawnResult<IEnemyShooter>> OnSpawnedShooter() const { return std::get<Of<IEnemyShooter>>(byKind_); }
  [[nodiscard]] Stream<EnemySpawnResult<IEnemyBoss>> OnSpawnedBoss() const { return std::get<Of<IEnemyBoss>>(byKind_); }

  // These follow the joining.
  [[nodiscard]] Stream<IEnemyUnit*> OnSpawned() const { return onSpawned_; }
  [[nodiscard]] Stream<IEnemyFort*> OnFortSpawned() const { return onFortSpawned_; }

 private:
  template <class Kind>
  using Of = Subject<EnemySpawnResult<Kind>>;

  template <class Order>
  void SpawnEach(const std::vector<Order>& orders);
  void Spawn(EnemySpawnOrder& order);
  void Spawn(const FortSpawnOrder& order);

  const IInGameTime& time_;
  const IUnitDirectionsList& routes_;
  IEnemyUnitAdditive& field_;
  const EnemyUnitFactory& factory_;
  const IWaveCollection& waves_;
  int spawnIndex_ = 0;
  std::unordered_set<const void*> failedOrders_;
  std::tuple<Of<IEnemyMelee>, Of<IEnemyAir>, Of<IEnemyShooter>, Of<IEnemyBoss>> byKind_;
  Subject<IEnemyUnit*> onSpawned_;
  Subject<IEnemyFort*> onFortSpawned_;
};
using IEnemySpawner = EnemySpawner;

}  // namespace Vorlan::Domain::InGame::UseCase
