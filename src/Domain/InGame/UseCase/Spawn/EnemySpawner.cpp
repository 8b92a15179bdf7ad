/*
 * Turns the requests of the two observers into units on the field. Both kinds of order pass
 * through `SpawnEach`, which contains a failure to the single order that caused it. Enemies and
 * forts draw their numbers from one shared `spawnIndex_`.
 */
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"

#include <variant>

#include "Core/Log.h"
#include "Domain/InGame/Model/Route/UnitDirections.h"

namespace Vorlan::Domain::InGame::UseCase {

void MoveConditionFactory::Create(const IEnemyUnit& enemy, MoveConditions& conditions) { conditions.AddCombat(enemy); }

EnemySpawner::EnemySpawner(const IInGameTime& time, const IUnitDirectionsList& routes, IEnemyUnitAdditive& field,
                           const EnemyUnitFactory& factory, const IWaveCollection& waves, const IFortSpawnObserver& forts,
                           const IEnemySpawnObserver& enemies)
    : time_(time), routes_(routes), field_(field), factory_(factory), waves_(waves) {
  enemies.OnSpawnRequest().Subscribe(lifetime_, [this](const auto& orders) { SpawnEach(orders); });
  forts.OnSpawnRequest().Subscribe(lifetime_, [this](const auto& orders) { SpawnEach(orders); });
}

template <class Order>
void EnemySpawner::SpawnEach(const std::vector<Order>& orders) {
  // A failed order is remembered by the address of the order object, so the same object is skipped
  // when a later tick requests it again.
  for (const auto& order : orders) {
    // Nothing of a failed order has been added: its route and its unit come first.
    if (!failedOrders_.contains(&*order) && !Contain([&] { Spawn(*order); })) failedOrders_.insert(&*order);
  }
}

void EnemySpawner::Spawn(EnemySpawnOrder& order) {
  const UnitDirections& route = routes_.Get(order.DirectionId);
  const auto created = factory_.Create(spawnIndex_, order, route.Point(EnemySpawnOrder::SpawnPointIndex));
  IEnemyUnit& enemy = *created.Unit;
  // This must precede the next line, which reads the move status through `MoveStatus()` to add the
  // conditions.
  enemy.SetMoveStatus(time_, route);
  MoveConditionFactory::Create(enemy, enemy.MoveStatus()->Conditions());
  enemy.OnDespawned().Subscribe(lifetime_, [this, &enemy] { field_.RemoveEnemy(enemy); });

  std::visit([this]<class Kind>(Kind* unit) { std::get<Of<Kind>>(byKind_).OnNext({unit}); }, created.Kind);
  field_.AddEnemy(enemy);
  onSpawned_.OnNext(&enemy);

  // The time is recorded relative to the wave's start, the same scale on which the time conditions
  // compare. In a wave begun at 30, a spawn at 42 records 12; with an interval of 5 and the first
  // spawn time already passed, the next is due at 17.
  order.Spawned(time_.Time() - waves_.CurrentWave().WaveStartTime());
  // The index moves on only after everything above has succeeded, so an order whose route or unit
  // fails uses up no number.
  ++spawnIndex_;
}

void EnemySpawner::Spawn(const FortSpawnOrder& order) {
  IEnemyFort& fort = factory_.CreateFort(spawnIndex_, order, routes_.Get(order.DirectionId).Point(FortSpawnOrder::PointIndex));
  ++spawnIndex_;
  fort.OnDespawned().Subscribe(lifetime_, [this, &fort] { field_.RemoveFort(fort); });
  field_.AddFort(fort);
  onFortSpawned_.OnNext(&fort);
}

}  // namespace Vorlan::Domain::InGame::UseCase
