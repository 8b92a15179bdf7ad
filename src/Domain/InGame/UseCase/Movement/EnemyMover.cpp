/*
 * Puts each new enemy on its route and then advances it tick by tick as its routine demands. Place
 * has to run before the first step, since it sets the position and the Movement routine that Tick
 * looks for, and listens for the end of the route.
 */
#include "Domain/InGame/UseCase/Movement/EnemyMover.h"

#include "Domain/InGame/Model/Route/EnemyPlacement.h"
#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Domain::InGame::UseCase {

EnemyMover::EnemyMover(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                       const IEnemySpawner& spawner)
    : PlaySystem(time, mode), units_(units) {
  spawner.OnSpawned().Subscribe(lifetime_, [this](IEnemyUnit* enemy) { Place(*enemy); });
}

void EnemyMover::Tick() {
  // An enemy with a behaviour tree moves by that; the others may leave during the loop.
  for (IEnemyUnit* enemy : units_.GetEnemyFootprints().Select([](const EnemyFootprint& enemy) { return !enemy.IsNamed; })) {
    if (enemy->IsDespawned()) continue;
    EnemyMoveStatus& move = *enemy->MoveStatus();
    const RoutineType routine = enemy->UnitRoutineType().Value();
    if (routine == RoutineType::KnockBack) {
      // A knock-back goes on even for an immobile enemy; those checks hold up only the walk.
      move.UpdateKnockBack();
    } else if (routine == RoutineType::Movement && !IsImmobile(*enemy) && move.IsMovable()) {
      move.Update();
    }
  }
}

void EnemyMover::Place(IEnemyUnit& enemy) {
  const UnitDirections& route = enemy.MoveStatus()->Directions();
  enemy.Placement().Move(Position(route.Point(enemy.FirstPointIndex()).Position()));
  enemy.UnitRoutineType().SetValue(RoutineType::Movement);
  // What happens at the end depends on the route's type: a stay route switches the routine, so
  // that Tick no longer walks the enemy.
  enemy.MoveStatus()->OnComplete().Subscribe(lifetime_, [&enemy, &route] {
    if (IsNormal(route.DirectionType)) enemy.ReachBastion();
    if (IsStay(route.DirectionType)) enemy.UnitRoutineType().SetValue(RoutineType::Stay);
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
