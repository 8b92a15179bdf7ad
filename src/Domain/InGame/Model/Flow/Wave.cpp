/*
 * Builds the waves and tracks when each is cleared. Removals from the field feed a wave's
 * conditions, a condition that reaches its target signals the wave, and the wave passes this on
 * once all its conditions hold.
 */
#include "Domain/InGame/Model/Flow/Wave.h"

#include <algorithm>

#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

namespace Vorlan::Domain::InGame::Model {

WaveConditionEnemyDestroyed::WaveConditionEnemyDestroyed(const ISpawnedUnitList& units, int targetCount)
    : targetCount_(targetCount) {
  units.GetEnemyList().ObserveRemove().Subscribe(lifetime_, [this](const CollectionEvent<IEnemyUnit*>& removed) {
    if (removed.value->IsCountable()) Count();
  });
  units.GetFortList().ObserveRemove().Subscribe(lifetime_, [this] { Count(); });
}

void WaveConditionEnemyDestroyed::Count() {
  // The check for activation comes first, so removals before the wave starts are not counted. With
  // a target of 3, the third removal after that publishes.
  if (isActivated_ && ++destroyedCount_ >= targetCount_) onAchieved_.OnNext();
}

Wave::Wave(int waveNumber, EnemySpawnOrderList enemies, FortSpawnOrderList forts, WaveConditions conditions)
    : waveNumber_(waveNumber), enemies_(std::move(enemies)), forts_(std::move(forts)), conditions_(std::move(conditions)) {
  for (const auto& condition : conditions_) {
    condition->OnAchieved().Subscribe(lifetime_, [this] {
      if (IsAchieved()) onAchieved_.OnNext();
    });
  }
}

// Also true for a wave without conditions, although such a wave never publishes.
bool Wave::IsAchieved() const { return std::ranges::all_of(conditions_, &IWaveCondition::IsAchieved); }

void Wave::WaveStart(float startTime) {
  startTime_ = startTime;
  for (const auto& condition : conditions_) condition->Activate();
}

WaveList WaveFactory::Create() const {
  WaveList waves;
  for (int number = 1; number <= enemies_.MaxWave(); ++number) {
    WaveConditions conditions;
    // Enemies and forts share one target: spawn counts of 5 and 2 require 7 removals.
    conditions.push_back(
        std::make_unique<WaveConditionEnemyDestroyed>(units_, enemies_.SpawnCount(number) + forts_.SpawnCount(number)));
    // Waves are held by pointer because their subscriptions capture `this`, and the address must
    // survive the growth of the vector.
    waves.push_back(std::make_unique<Wave>(number, enemies_.Get(number), forts_.Get(number), std::move(conditions)));
  }
  return waves;
}

}  // namespace Vorlan::Domain::InGame::Model
