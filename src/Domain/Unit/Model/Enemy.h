#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Core/DateTime.h"
#include "Domain/Unit/Model/BattleValues.h"
#include "Domain/Unit/Model/BehaviorId.h"
#include "Domain/Unit/Model/ResourceId.h"

namespace Vorlan::Domain::Unit::Model {

/// An extra text about an enemy of one quest.
class EnemyDescription {
 public:
  EnemyDescription() = default;
  EnemyDescription(int id, std::string description) : id_(id), description_(std::move(description)) {}
  static EnemyDescription Empty() { return {}; }

  [[nodiscard]] const std::string& Description() const { return description_; }
  [[nodiscard]] bool IsShow() const { return id_ != 0; }
  bool operator==(const EnemyDescription&) const = default;

 private:
  int id_ = 0;
  std::string description_;
};

/// One enemy of a quest with the values of its stage, as the screens and the battle setup see it.
struct Enemy {
  /// An enemy as master data gives it: the date as text, the time in milliseconds, the rates per ten thousand.
  struct Row {
    std::string EnemyId;
    std::int64_t ResourceId = 0;
    std::string Name;
    std::string NickName;
    std::string FormName;
    std::string Description;
    std::string ShowDate;
    bool IsShow = false;
    bool IsBoss = false;
    bool IsFort = false;
    Model::AttackActionType AttackActionType = Model::AttackActionType::Melee;
    Model::AttackPowerType AttackPowerType = Model::AttackPowerType::Physical;
    Model::GroundOrAir GroundOrAir = Model::GroundOrAir::Ground;
    int Hp = 0;
    int Attack = 0;
    int PhysicalDefense = 0;
    int EnergyDefense = 0;
    int AttackCoolTime = 0;
    int AttackCount = 0;
    int AttackRange = 0;
    int TargetValue = 0;
    int CriticalRate = 0;
    int CriticalDamageRate = 0;
    int Speed = 0;
    int NeedBlockLevel = 0;
    int SpawnLimit = 0;
    std::int64_t BehaviorId = 0;
    int EnemyDescriptionId = 0;
    std::string EnemyDescription;
  };

  explicit Enemy(const Row& row);

  [[nodiscard]] const std::string& MainImageName() const { return ResourceId.Value; }
  [[nodiscard]] bool IsAir() const { return GroundOrAir == Model::GroundOrAir::Air; }

  std::string EnemyId;
  Model::ResourceId ResourceId;
  std::string Name;
  std::string NickName;
  std::string FormName;
  std::string Description;
  /// From when the enemy may be shown; the earliest date when the row names none.
  DateTime ShowDate;
  bool IsShow;
  bool IsBoss;
  /// Not a boss, but with a behaviour of its own.
  bool IsNamed;
  bool IsFort;
  Model::AttackActionType AttackActionType;
  Model::AttackPowerType AttackPowerType;
  Model::GroundOrAir GroundOrAir;
  int Hp;
  int Attack;
  int PhysicalDefense;
  int EnergyDefense;
  TimeUnit AttackCoolTime;
  int AttackCount;
  int AttackRange;
  int TargetValue;
  PartRate CriticalRate;
  PartRate CriticalDamageRate;
  PartRate Speed;
  int NeedBlockLevel;
  int SpawnLimit;
  Model::EnemyDescription EnemyDescription;
};

/// Enough of an enemy to show its icon or its figure.
struct UiEnemyModel {
  Model::ResourceId ResourceId;
  Model::GroundOrAir GroundOrAir = Model::GroundOrAir::Ground;
  Model::AttackActionType AttackActionType = Model::AttackActionType::Melee;

  bool operator==(const UiEnemyModel&) const = default;
};

}  // namespace Vorlan::Domain::Unit::Model
