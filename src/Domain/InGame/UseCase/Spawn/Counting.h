#pragma once

#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Keeps the number of allies on the field.
class CountAllies final : public Subscriber {
 public:
  CountAllies(IAllyCounter& counter, const IAllySpawner& spawner);
};

/// Counts the countable enemies that leave the field, and those of them that died.
class CountUpEnemyCounter final : public Subscriber {
 public:
  CountUpEnemyCounter(IEnemyCounter& counter, const IEnemySpawner& spawner);
};

/// The same for all forts.
class CountUpFortCounter final : public Subscriber {
 public:
  CountUpFortCounter(IFortCounter& counter, const IEnemySpawner& spawner);
};

}  // namespace Vorlan::Domain::InGame::UseCase
