#pragma once

#include <map>
#include <vector>

#include "Data/DataStore/Master/UnitTables.h"
#include "Data/InGame/Repositories.h"
#include "Data/Translation/Quest/QuestEnemy.h"
#include "Domain/SceneDTO/ToInGameDTO.h"

namespace Vorlan::Data::InGame::Repository {

class EnemyRepository : public IEnemyRepository {
 public:
  EnemyRepository(const Domain::SceneDTO::ToInGameDTO& handOver, const Translation::IEnemyTranslation& translation);
  [[nodiscard]] std::span<const Enemy> Enemies() const override { return enemies_; }

 protected:
  EnemyRepository() = default;
  std::vector<Enemy> enemies_;
};

/// The wave plan from the quest's stage rows. A row whose enemy is unknown throws.
class EnemySpawnOrderRepository : public IEnemySpawnOrderRepository {
 public:
  EnemySpawnOrderRepository(const Domain::SceneDTO::ToInGameDTO& handOver, const DataStore::Master::UnitEnemies& units,
                            const IEnemyRepository& kinds);

  /// Waves of forts alone do not count.
  [[nodiscard]] int MaxWave() const override { return enemies_.empty() ? 0 : enemies_.rbegin()->first; }
  [[nodiscard]] Battle::EnemySpawnOrderList GetEnemySpawnOrders(int waveId) const override;
  [[nodiscard]] Battle::FortSpawnOrderList GetFortSpawnOrders(int waveId) const override;

 protected:
  EnemySpawnOrderRepository() = default;
  std::map<int, Battle::EnemySpawnOrderList> enemies_;

 private:
  std::map<int, Battle::FortSpawnOrderList> forts_;
};

/// The orders of all waves, in wave order.
[[nodiscard]] Battle::EnemySpawnOrderList AllEnemySpawnOrders(const IEnemySpawnOrderRepository& waves);

/// The grunt and the boss of the introductory battle. It throws when the master data lack one.
class TutorialEnemyRepository final : public EnemyRepository {
 public:
  explicit TutorialEnemyRepository(const DataStore::Master::UnitEnemies& units);
};

/// The one wave of the introductory battle: grunts without end on two routes, and the boss.
class TutorialEnemySpawnOrderRepository final : public EnemySpawnOrderRepository {
 public:
  TutorialEnemySpawnOrderRepository();
};

}  // namespace Vorlan::Data::InGame::Repository
