#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/Stats.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Domain/Unit/Model/Enemy.h"

namespace Vorlan::Domain::InGame::Model {

/// One enemy row of a quest's wave plan: who enters, on which route, with which values, how often and when.
struct EnemySpawnPlan {
  Model::EnemyOrderId EnemyOrderId;
  Model::EnemyUnitId EnemyUnitId;
  Model::ResourceId ResourceId;
  std::string EnemyUnitName;
  int DirectionId = 0;
  bool IsBoss = false;
  Model::GroundOrAir GroundOrAir = Model::GroundOrAir::Ground;
  /// In seconds.
  float SpawnInterval = 0;
  Model::HitArea HitArea;
  Model::Speed Speed;
  Model::AttackArea AttackArea;
  Model::Attack Attack;
  Model::AttackPowerType AttackPowerType = Model::AttackPowerType::Physical;
  Model::AttackActionType AttackActionType = Model::AttackActionType::Melee;
  TimeUnit AttackCoolTime;
  Model::AttackTargetCount AttackTargetCount;
  Model::Speed ProjectileSpeed;
  /// The level that an ally needs to block it.
  Model::BlockLevel BlockLevel;
  PartRate CriticalRate;
  PartRate CriticalDamageRate;
  HP MaxHP;
  Defense PhysicalDefense;
  Defense EnergyDefense;
  /// 0 or less spawns without end.
  int SpawnLimit = 0;
  EnemySpawnCondition SpawnCondition = EnemySpawnCondition::ElapsedSeconds;
  /// For the timed conditions, the milliseconds from the start of the wave to the first spawn.
  int SpawnConditionValue = 0;
  /// The order id of the enemy or fort that the condition refers to.
  int SpawnConditionTarget = 0;
  int AttackVfxId = 0;
  int EnemySkillId1 = 0;
  int EnemySkillId2 = 0;
  Unit::Model::BehaviorId BehaviorId;
  Unit::Model::EnemyDescription EnemyDescription;
};

/// A row of the wave plan with its progress in this battle.
class EnemySpawnOrder : public EnemySpawnPlan {
 public:
  static constexpr Pixel AirFloatingPixel{250};
  static constexpr Pixel GroundFloatingPixel{0};
  /// Enemies are created on the first point of their route and walk from there.
  static constexpr int SpawnPointIndex = 0;
  static constexpr int FirstPointIndex = 0;

  explicit EnemySpawnOrder(EnemySpawnPlan plan)
      : EnemySpawnPlan(std::move(plan)), remainingSpawnCount_(SpawnLimit), lastSpawnedSeconds_(-SpawnInterval) {}

  [[nodiscard]] Pixel FloatingHeight() const { return IsAir(GroundOrAir) ? AirFloatingPixel : GroundFloatingPixel; }
  /// Whether its enemies count towards clearing the wave.
  [[nodiscard]] bool IsCountable() const { return SpawnCondition != EnemySpawnCondition::SpecifiedEnemyAlive && SpawnLimit > 0; }
  [[nodiscard]] bool Completed() const { return SpawnLimit > 0 && remainingSpawnCount_ == 0; }
  [[nodiscard]] int RemainingSpawnCount() const { return remainingSpawnCount_; }
  /// Seconds from the start of the wave; one interval before it until the first spawn.
  [[nodiscard]] float LastSpawnedSeconds() const { return lastSpawnedSeconds_; }

  void Spawned(float spawnedAt) {
    lastSpawnedSeconds_ = spawnedAt;
    --remainingSpawnCount_;
  }

 private:
  int remainingSpawnCount_;
  float lastSpawnedSeconds_;
};

/// One fort row of a quest's wave plan.
struct FortSpawnOrder {
  /// A fort stands on the first point of its route.
  static constexpr int PointIndex = 0;

  Model::EnemyOrderId EnemyOrderId;
  Model::EnemyUnitId EnemyUnitId;
  Model::ResourceId ResourceId;
  std::string FortUnitName;
  int DirectionId = 0;
  Model::HitArea HitArea;
  HP MaxHP;
  Defense PhysicalDefense;
  Defense EnergyDefense;
  Unit::Model::EnemyDescription EnemyDescription;
};
using IFortSpawnOrder = FortSpawnOrder;

using EnemySpawnOrderList = std::vector<std::shared_ptr<EnemySpawnOrder>>;
using FortSpawnOrderList = std::vector<std::shared_ptr<const FortSpawnOrder>>;

/// The enemy rows of the battle, by wave number from 1.
class IEnemySpawnOrderCollection {
 public:
  virtual ~IEnemySpawnOrderCollection() = default;
  [[nodiscard]] virtual int MaxWave() const = 0;
  /// The countable enemies that the wave spawns.
  [[nodiscard]] virtual int SpawnCount(int wave) const = 0;
  [[nodiscard]] virtual EnemySpawnOrderList Get(int wave) const = 0;
};

/// The fort rows of the battle, by wave number from 1.
class IFortSpawnOrderCollection {
 public:
  virtual ~IFortSpawnOrderCollection() = default;
  [[nodiscard]] virtual int SpawnCount(int wave) const = 0;
  [[nodiscard]] virtual FortSpawnOrderList Get(int wave) const = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
