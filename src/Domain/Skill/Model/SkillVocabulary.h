#pragma once

#include "Core/Enum.h"

// When a skill fires, whom it reaches and how its effects end. The numbers are those of master data.
namespace Vorlan::Domain::Skill::Model {

VORLAN_ENUM(ConditionType, None = 0, OnSpawn = 1, CoolTime = 2, UnderHp = 3, KillCount = 4, SpecialSkillCount = 5,
            CriticalCount = 6, BlockCount = 7, Exists = 101, WhileOverHp = 102, WhileUnderHp = 103, WhileBlocking = 104,
            GimmickCoolTime = 1001, GimmickAlways = 1002, OnAttack = 100001, NotDamageTime = 100002, AllyWithinRange = 100003,
            EnemyWithinRange = 100004);

VORLAN_ENUM(TargetType, Self = 1, Block = 2, BlockRandom = 3, InRangeWithoutSelf = 4, InRange = 5, InRangeRandomWithoutSelf = 6,
            InRangeRandom = 7, InRangeWithoutSelfAndAttackRange0 = 8, InRangeWithoutAttackRange0 = 9, AllByGimmick = 101);

/// A side as the skill's owner sees it.
VORLAN_ENUM(TargetSide, All, Companion, Opponent);

/// A side as the player sees it: a gimmick has no owner.
VORLAN_ENUM(GimmickTargetSide, All, Ally, Enemy);

VORLAN_ENUM(EndConditionType, None, Time, NormalAttackCount);

/// Whether the condition holds for as long as a state lasts, instead of firing at a moment.
constexpr bool IsDuringState(ConditionType type) { return ConditionType::Exists <= type && type <= ConditionType::WhileBlocking; }

constexpr bool IsBlock(TargetType type) { return type == TargetType::Block || type == TargetType::BlockRandom; }

constexpr bool IsInRange(TargetType type) {
  return TargetType::InRangeWithoutSelf <= type && type <= TargetType::InRangeWithoutAttackRange0;
}

constexpr bool IsInRangeWithoutSelf(TargetType type) {
  return type == TargetType::InRangeWithoutSelf || type == TargetType::InRangeRandomWithoutSelf ||
         type == TargetType::InRangeWithoutSelfAndAttackRange0;
}

constexpr bool IsInRangeWithoutAttackRange0(TargetType type) {
  return type == TargetType::InRangeWithoutSelfAndAttackRange0 || type == TargetType::InRangeWithoutAttackRange0;
}

constexpr bool IsRandom(TargetType type) {
  return type == TargetType::BlockRandom || type == TargetType::InRangeRandomWithoutSelf || type == TargetType::InRangeRandom;
}

constexpr bool IsAll(TargetSide side) { return side == TargetSide::All; }
constexpr bool IsCompanion(TargetSide side) { return side == TargetSide::Companion; }
constexpr bool IsOpponent(TargetSide side) { return side == TargetSide::Opponent; }

constexpr TargetSide ToTargetSide(GimmickTargetSide side) {
  switch (side) {
    case GimmickTargetSide::Ally:
      return TargetSide::Companion;
    case GimmickTargetSide::Enemy:
      return TargetSide::Opponent;
    default:
      return TargetSide::All;
  }
}

}  // namespace Vorlan::Domain::Skill::Model
