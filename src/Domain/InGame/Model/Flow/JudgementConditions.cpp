/*
 * Derives the verdict signals from waves, timer, bastion and the list of enemies on the field.
 * Most conditions only filter a stream owned by another object, while the boss condition keeps its
 * own count.
 */
#include "Domain/InGame/Model/Flow/JudgementConditions.h"

#include <algorithm>

#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/WaveCollection.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

// Fires again for each further second below 0, as `IsUp` stays true. With 0.5 s left the time
// rounds up to 1 and is not up yet.
Stream<> OnTimeUp(const IBattleTimer& timer) { return timer.OnSecondsUpdate().Where(&Times::IsUp).AsEvent(); }

}  // namespace

Stream<> VictoryConditionClearAllWave::OnVictory() const { return waves_.OnAchievedAll(); }

bool VictoryConditionClearAllWave::ManualCheck() const { return std::ranges::all_of(waves_.Waves(), &Wave::IsAchieved); }

VictoryConditionDefeatAllBoss::VictoryConditionDefeatAllBoss(const IWaveCollection& waves, const ISpawnedUnitList& units)
    : totalBossCount_(waves.TotalBossCount()) {
  units.GetEnemyList().ObserveRemove().Subscribe(lifetime_, [this](const CollectionEvent<IEnemyUnit*>& removed) {
    // The count rises only for a countable boss. With a total of 2, the first removal is silent
    // and the second publishes.
    if (removed.value->IsBoss() && removed.value->IsCountable() && ++progress_ >= totalBossCount_) onVictory_.OnNext();
  });
}

Stream<> VictoryConditionTimeUp::OnVictory() const { return OnTimeUp(timer_); }

Stream<> DefeatConditionBastionFall::OnDefeat() const {
  return bastion_.OnDamage().Where(&IBastion::DamageResult::IsDead).AsEvent();
}

Stream<> DefeatConditionTimeUp::OnDefeat() const { return OnTimeUp(timer_); }

}  // namespace Vorlan::Domain::InGame::Model
