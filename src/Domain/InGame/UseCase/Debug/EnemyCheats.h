#pragma once

#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

// The use cases of the battle's debug buttons.

/// Hits every enemy for a twentieth of its maximum hit points.
class DamageOf5PercentForEnemies {
 public:
  explicit DamageOf5PercentForEnemies(const ISpawnedUnitList& units) : units_(units) {}

  void DamageAll(bool includeFort);

 private:
  const ISpawnedUnitList& units_;
};

/// Deals every enemy a fatal blow, which only guts survives.
class DestroyAllEnemies {
 public:
  explicit DestroyAllEnemies(const ISpawnedUnitList& units) : units_(units) {}

  void DestroyAll(bool includeFort);

 private:
  const ISpawnedUnitList& units_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
