/*
 * Adds up the opponents of all waves from their spawn orders and moves the battle from one wave to
 * the next.
 */
#include "Domain/InGame/Model/Flow/WaveCollection.h"

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

int CountSpawns(const WaveList& waves, bool bossesOnly) {
  int total = 0;
  for (const auto& wave : waves) {
    for (const auto& order : wave->EnemySpawnOrders()) {
      // An order counts with its spawn limit: a countable boss order of 1 and a countable ordinary
      // one of 3 give 4 enemies, 1 of them a boss.
      if (order->IsCountable() && (order->IsBoss || !bossesOnly)) total += order->SpawnLimit;
    }
  }
  return total;
}

}  // namespace

int IWaveCollection::TotalEnemyCount() const { return CountSpawns(Waves(), /*bossesOnly=*/false); }

int IWaveCollection::TotalBossCount() const { return CountSpawns(Waves(), /*bossesOnly=*/true); }

int IWaveCollection::TotalFortCount() const {
  int total = 0;
  for (const auto& wave : Waves()) total += static_cast<int>(wave->FortSpawnOrders().size());
  return total;
}

WaveCollection::WaveCollection(const WaveFactory& factory) : waves_(factory.Create()) {
  // `CurrentWave` and `IsLastWave` access the list without checking for an empty one.
  if (waves_.empty()) Fail("The battle has no waves");
}

void WaveCollection::NextWave(float gameTime) {
  Log::Info("=== NextWave ===");
  if (IsLastWave()) return;
  ++currentWaveIndex_;
  // Started before the announcement, so listeners find the new wave with its start time set and
  // its conditions active.
  CurrentWave().WaveStart(gameTime);
  onProgress_.OnNext();
}

}  // namespace Vorlan::Domain::InGame::Model
