#pragma once

#include <string_view>

// The enumerations that classify units. Their numbers are shared with master
// data.
namespace Vorlan::Domain::InGame::Model {

enum class UnitType { Melee = 1, Shooter, Charger, Healer, Tank };

enum class AttackActionType { Melee = 1, Shoot };

enum class AttackPowerType { Physical = 1, Energy };

enum class GroundOrAir { Ground = 1, Air };

enum class AdditionalAttackType {
  AttackTargetCount = 1,
  AttackContinuousCount,
  AttackUp,
  CriticalRateUp,
  IgnoreDefense
};

enum class EnemySpawnCondition {
  ElapsedSeconds = 1,
  SpecifiedEnemyWeakened,
  SpecifiedEnemyAlive,
  Already
};

enum class UnitAttribute { None, Power, Technique, Speed, Intellect, Body };

enum class ClassType {
  Soldier = 1,
  Striker,
  Breaker,
  Fighter,
  Sentinel,
  Smasher,
  Shooter,
  Gunner,
  Enchanter,
  Oracle,
  Healer,
  Berserker
};

constexpr bool IsGround(GroundOrAir value) {
  return value == GroundOrAir::Ground;
}
constexpr bool IsAir(GroundOrAir value) { return value == GroundOrAir::Air; }

constexpr bool IsAttackTargetCount(AdditionalAttackType type) {
  return type == AdditionalAttackType::AttackTargetCount;
}
constexpr bool IsAttackContinuousCount(AdditionalAttackType type) {
  return type == AdditionalAttackType::AttackContinuousCount;
}
constexpr bool IsAttackUp(AdditionalAttackType type) {
  return type == AdditionalAttackType::AttackUp;
}
constexpr bool IsCriticalRateUp(AdditionalAttackType type) {
  return type == AdditionalAttackType::CriticalRateUp;
}
constexpr bool IsIgnoreDefense(AdditionalAttackType type) {
  return type == AdditionalAttackType::IgnoreDefense;
}

/// The names that the player reads; empty for a number outside the enumeration.
std::string_view GetName(AttackPowerType type);
std::string_view GetName(UnitAttribute attribute);
std::string_view GetName(ClassType type);

/// A colour with channels from 0 to 1.
struct AttributeColor {
  float r, g, b, a;
  bool operator==(const AttributeColor &) const = default;
};

/// The tint of a unit icon's frame; transparent white for a unit without an
/// attribute.
AttributeColor GetColor(UnitAttribute attribute);

} // namespace Vorlan::Domain::InGame::Model
