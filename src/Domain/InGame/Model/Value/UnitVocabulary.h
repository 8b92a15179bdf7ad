#pragma once

#include <string_view>

#include "Core/Enum.h"
#include "Core/Math.h"

// The enumerations that classify units. Their numbers are shared with master data.
namespace Vorlan::Domain::InGame::Model {

VORLAN_ENUM(UnitType, Melee = 1, Shooter, Charger, Healer, Tank);

VORLAN_ENUM(AttackActionType, Melee = 1, Shoot);

VORLAN_ENUM(AttackPowerType, Physical = 1, Energy);

VORLAN_ENUM(GroundOrAir, Ground = 1, Air);

VORLAN_ENUM(AdditionalAttackType, AttackTargetCount = 1, AttackContinuousCount, AttackUp, CriticalRateUp, IgnoreDefense);

VORLAN_ENUM(EnemySpawnCondition, ElapsedSeconds = 1, SpecifiedEnemyWeakened, SpecifiedEnemyAlive, Already);

VORLAN_ENUM(UnitAttribute, None, Power, Technique, Speed, Intellect, Body);

VORLAN_ENUM(ClassType, Soldier = 1, Striker, Breaker, Fighter, Sentinel, Smasher, Shooter, Gunner, Enchanter, Oracle, Healer,
            Berserker);

constexpr bool IsGround(GroundOrAir value) { return value == GroundOrAir::Ground; }
constexpr bool IsAir(GroundOrAir value) { return value == GroundOrAir::Air; }

constexpr bool IsAttackTargetCount(AdditionalAttackType type) { return type == AdditionalAttackType::AttackTargetCount; }
constexpr bool IsAttackContinuousCount(AdditionalAttackType type) { return type == AdditionalAttackType::AttackContinuousCount; }
constexpr bool IsAttackUp(AdditionalAttackType type) { return type == AdditionalAttackType::AttackUp; }
constexpr bool IsCriticalRateUp(AdditionalAttackType type) { return type == AdditionalAttackType::CriticalRateUp; }
constexpr bool IsIgnoreDefense(AdditionalAttackType type) { return type == AdditionalAttackType::IgnoreDefense; }

/// The names that the player reads; empty for a number outside the enumeration.
std::string_view GetName(AttackPowerType type);
std::string_view GetName(UnitAttribute attribute);
std::string_view GetName(ClassType type);

/// The tint of a unit icon's frame; transparent white for a unit without an attribute.
Color GetColor(UnitAttribute attribute);

}  // namespace Vorlan::Domain::InGame::Model
