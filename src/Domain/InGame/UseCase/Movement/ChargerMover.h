#pragma once

#include "Domain/InGame/Model/Route/UnitDirectionCalculator.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Drives the chargers' routine. One stays on its point until a ground enemy or a fort is within search range, runs to the one
/// with the shortest way, turns to combat for each attack, and then takes the next target or runs back.
class ChargerMover final : public PlaySystem {
 public:
  ChargerMover(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
               const IAllySpawner& spawner, const UnitDirectionCalculatorToEnemy& toEnemy,
               const UnitDirectionCalculatorToOriginPosition& toOrigin);

 private:
  void Tick() override;
  void Watch(IAllyCharger& charger);
  void LookAround(IAllyCharger& charger);
  void TryNextTarget(IAllyCharger& charger);
  void RunTo(IAllyCharger& charger, IEnemyDamageable& target);
  void RunBack(IAllyCharger& charger);
  /// Null when there is nothing to charge.
  [[nodiscard]] IEnemyDamageable* SearchEnemy(const IAllyCharger& charger) const;

  const ISpawnedUnitList& units_;
  const UnitDirectionCalculatorToEnemy& toEnemy_;
  const UnitDirectionCalculatorToOriginPosition& toOrigin_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
