/*
 * Turns spawn and despawn events into counter updates. Allies count up on arrival and down on
 * leaving, so their counter follows who is present. Enemies and forts are counted through
 * `CountDeparture` only when they leave, so these classes never lower those counters.
 */
#include "Domain/InGame/UseCase/Spawn/Counting.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

void CountDeparture(const IDamageable& unit, DespawnCounter& counter, Lifetime& lifetime) {
  unit.OnDespawned().Subscribe(lifetime, [&counter](DespawnedReason reason) {
    // If three units leave and `IsDead` accepts the reason of one, `CountUp` runs three times and
    // `DeathCountUp` once.
    counter.CountUp();
    if (IsDead(reason.ReasonType)) counter.DeathCountUp();
  });
}

}  // namespace

CountAllies::CountAllies(IAllyCounter& counter, const IAllySpawner& spawner) {
  // The streams by kind come first, so whoever watches the live list sees the new count.
  const auto count = [this, &counter](const auto& spawned) {
    counter.CountUp();
    spawned.Unit->OnDespawned().Subscribe(lifetime_, [&counter] { counter.CountDown(); });
  };
  spawner.OnSpawnedMelee().Subscribe(lifetime_, count);
  spawner.OnSpawnedShooter().Subscribe(lifetime_, count);
  spawner.OnSpawnedCharge().Subscribe(lifetime_, count);
  spawner.OnSpawnedTank().Subscribe(lifetime_, count);
}

CountUpEnemyCounter::CountUpEnemyCounter(IEnemyCounter& counter, const IEnemySpawner& spawner) {
  spawner.OnSpawned().Subscribe(lifetime_, [this, &counter](const IEnemyUnit* enemy) {
    // An enemy that is not countable gets no subscription, so its departure touches neither
    // number.
    if (enemy->IsCountable()) CountDeparture(*enemy, counter, lifetime_);
  });
}

CountUpFortCounter::CountUpFortCounter(IFortCounter& counter, const IEnemySpawner& spawner) {
  spawner.OnFortSpawned().Subscribe(lifetime_,
                                    [this, &counter](const IEnemyFort* fort) { CountDeparture(*fort, counter, lifetime_); });
}

}  // namespace Vorlan::Domain::InGame::UseCase
