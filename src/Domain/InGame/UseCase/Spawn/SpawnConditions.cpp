#include "Domain/InGame/UseCase/Spawn/SpawnConditions.h"

#include <string>

#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/GameHp.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

EnemyOrderId TargetOf(const EnemySpawnOrder& order) { return EnemyOrderId(std::to_string(order.SpawnConditionTarget)); }

float DelayOf(const EnemySpawnOrder& order) {
  return TimeUnit::CreateMilliseconds(static_cast<float>(order.SpawnConditionValue)).Seconds();
}

/// The first enemy on the field that this order spawned, else the first such fort, else null.
const IDamageable* FindSpawnOf(const ISpawnedUnitList& units, const EnemyOrderId& orderId) {
  for (const IEnemyUnit* enemy : units.GetEnemyList()) {
    if (enemy->EnemyOrderId() == orderId) return enemy;
  }
  for (const IEnemyFort* fort : units.GetFortList()) {
    if (fort->EnemyOrderId() == orderId) return fort;
  }
  return nullptr;
}

/// Opens `firstSpawnSec` after the start of the wave, and again an interval after each spawn.
struct TimeGate {
  const IInGameTime& Time;
  const IWaveCollection& Waves;
  float FirstSpawnSec;

  [[nodiscard]] bool IsOpenFor(const EnemySpawnOrder& order) const {
    const float last = order.LastSpawnedSeconds();
    const float due = last < FirstSpawnSec ? FirstSpawnSec : last + order.SpawnInterval;
    return due <= Time.Time() - Waves.CurrentWave().WaveStartTime();
  }
};

/// Spawns on every tick, from the very first and whatever the interval.
class ConditionAlready final : public ISpawnCondition {
 public:
  explicit ConditionAlready(EnemySpawnOrder& order) : ISpawnCondition(order) {}

 private:
  [[nodiscard]] bool IsOpen() const override { return true; }
};

class ConditionElapsedSeconds final : public ISpawnCondition {
 public:
  ConditionElapsedSeconds(EnemySpawnOrder& order, TimeGate gate) : ISpawnCondition(order), gate_(gate) {}

 private:
  [[nodiscard]] bool IsOpen() const override { return gate_.IsOpenFor(Order()); }

  TimeGate gate_;
};

/// Spawns only while its target is on the field.
class ConditionSpecifiedEnemyAlive final : public ISpawnCondition {
 public:
  ConditionSpecifiedEnemyAlive(EnemySpawnOrder& order, TimeGate gate, const ISpawnedUnitList& units)
      : ISpawnCondition(order), gate_(gate), units_(units), target_(TargetOf(order)) {}

 private:
  [[nodiscard]] bool IsOpen() const override { return gate_.IsOpenFor(Order()) && FindSpawnOf(units_, target_); }

  TimeGate gate_;
  const ISpawnedUnitList& units_;
  EnemyOrderId target_;
};

/// Opens for good once the first unit of its target order has been worn down to a rate, or has left the field.
class ConditionSpecifiedEnemyWeakened final : public ISpawnCondition {
 public:
  ConditionSpecifiedEnemyWeakened(EnemySpawnOrder& order, TimeGate gate, const ISpawnedUnitList& units)
      : ISpawnCondition(order), gate_(gate) {
    if (const IDamageable* target = FindSpawnOf(units, TargetOf(order))) {
      Watch(*target);
      return;
    }
    const auto watchIfTarget = [this, orderId = TargetOf(order)](const auto& unit) {
      if (unit.EnemyOrderId() == orderId) Watch(unit);
    };
    WatchArrivals(units.GetEnemyList(), lifetime_, watchIfTarget);
    WatchArrivals(units.GetFortList(), lifetime_, watchIfTarget);
  }

 private:
  [[nodiscard]] bool IsOpen() const override { return isMet_ && gate_.IsOpenFor(Order()); }

  void Watch(const IDamageable& target) {
    const GameHp& hp = target.DamageStatus().HP();
    // Divided once, as written: a rate taken through hundredths rounds differently and misses the exact boundary.
    const float threshold = static_cast<float>(Order().SpawnConditionValue) / 10000.0f;
    const auto weakened = hp.OnChanged().Where([&hp, threshold] { return hp.Rate() <= threshold || hp.IsDead(); });
    Merge(weakened.AsEvent(), target.OnDespawned().AsEvent()).First().Subscribe(lifetime_.Renew(), [this] { isMet_ = true; });
  }

  TimeGate gate_;
  bool isMet_ = false;
  Lifetime lifetime_;
};

}  // namespace

std::unique_ptr<ISpawnCondition> EnemySpawnConditionFactory::Create(EnemySpawnOrder& order) const {
  switch (order.SpawnCondition) {
    case EnemySpawnCondition::ElapsedSeconds:
      return std::make_unique<ConditionElapsedSeconds>(order, TimeGate{time_, waves_, DelayOf(order)});
    case EnemySpawnCondition::SpecifiedEnemyWeakened:
      return std::make_unique<ConditionSpecifiedEnemyWeakened>(order, TimeGate{time_, waves_, 0}, units_);
    case EnemySpawnCondition::SpecifiedEnemyAlive:
      return std::make_unique<ConditionSpecifiedEnemyAlive>(order, TimeGate{time_, waves_, DelayOf(order)}, units_);
    case EnemySpawnCondition::Already:
      return std::make_unique<ConditionAlready>(order);
  }
  Fail("未対応の生成条件です. {}", order.SpawnCondition);
}

}  // namespace Vorlan::Domain::InGame::UseCase
