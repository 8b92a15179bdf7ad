/*
 * Decides which orders of the current wave to request. Enemy conditions are rebuilt for each wave
 * and polled every tick, while forts go out as one batch per wave.
 */
#include "Domain/InGame/UseCase/Spawn/SpawnObservers.h"

namespace Vorlan::Domain::InGame::UseCase {

EnemySpawnObserver::EnemySpawnObserver(const IInGameTime& time, const IWaveCollection& waves,
                                       const EnemySpawnConditionFactory& factory)
    : TickSystem(time), waves_(waves), factory_(factory) {
  BuildConditions();
  waves.OnProgress().Subscribe(lifetime_, [this] { BuildConditions(); });
}

void EnemySpawnObserver::BuildConditions() {
  // Discards the former wave's conditions together with any state they gathered, so its remaining
  // orders are no longer requested.
  conditions_.clear();
  for (const auto& order : waves_.CurrentWave().EnemySpawnOrders()) conditions_.push_back(factory_.Create(*order));
}

void EnemySpawnObserver::Tick() {
  // Gathered in full before publishing, so enemies spawned by this request cannot open a later
  // condition in the same tick.
  std::vector<EnemySpawnOrder*> due;
  for (const auto& condition : conditions_) {
    if (condition->IsMeet()) due.push_back(&condition->Order());
  }
  if (!due.empty()) onSpawnRequest_.OnNext(std::move(due));
}

void FortSpawnObserver::Initialize() {
  Merge(time_.OnUpdate().First(), waves_.OnProgress()).Subscribe(lifetime_, [this] {
    if (const auto& forts = waves_.CurrentWave().FortSpawnOrders(); !forts.empty()) onSpawnRequest_.OnNext(forts);
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
