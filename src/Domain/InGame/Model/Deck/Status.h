/*
 * Holds one hero's battle values as plain fields, filled in a single step from the out-of-battle
 * unit. The skill level getters read through the stored `Skills`, so they need no fields of their
 * own. Passive skills sit in a list of varying length and therefore go through one bounds-checked
 * helper.
 */
#pragma once

#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/PartRate.h"
#include "Domain/InGame/Model/Value/TimeUnit.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Domain/Unit/Model/OutGameDeck.h"

namespace Vorlan::Domain::InGame::Model {

/// A hero's values as they were when the battle began. Lengths are pixels; speeds are ten-thousandths of a world unit a second.
struct Status {
  explicit Status(const Unit::Model::IOutGameDeckUnit& unit) : Status(unit, unit.TotalStatus()) {}

  [[nodiscard]] int SpecialSkillLevel() const { return Skills.SpecialSkill.Level; }
  [[nodiscard]] int ActiveSkillLevel() const { return Skills.ActiveSkill.Level; }
  /// 1 for a passive skill that the hero lacks.
  [[nodiscard]] int PassiveSkill1Level() const { return PassiveSkillLevel(0); }
  [[nodiscard]] int PassiveSkill2Level() const { return PassiveSkillLevel(1); }
  // Plain sum of two fields: 1200 hit points and 300 attack give 1500.
  [[nodiscard]] int TotalPower() const { return HP + Attack; }

  AllyUnitId UnitId;
  int Level;
  Unit::Model::ClassStatus ClassStatus;
  Unit::Model::Skills Skills;
  int ArousalLevel;
  UnitAttribute Attribute;
  Model::AttackActionType AttackActionType;
  Model::UnitType UnitType;
  int HP;
  int Attack;
  Model::AttackPowerType AttackPowerType;
  TimeUnit AttackCoolTime;
  int AttackTargetCount;
  int AttackContinuousCount;
  Unit::Model::AdditionalAttacks AdditionalAttacks;
  int ProjectileSpeed;
  int HitRange;
  int AttackRange;
  int SearchRange;
  int Speed;
  int BlockLevel;
  int BlockRange;
  int SpecialAttack;
  int PhysicsDefense;
  int EnergyDefense;
  PartRate CriticalRate;
  PartRate CriticalDamageRate;
  TimeUnit RelocatePreparingTime;
  TimeUnit RelocateCoolTime;

 private:
  // Private, so that `total` is always the given unit's own total status.
  Status(const Unit::Model::IOutGameDeckUnit& unit, const Unit::Model::IStatus& total);

  // `index` counts from 0. With one passive skill in the list, index 0 gives its level and index 1
  // falls back to 1; an empty list gives 1 for both.
  [[nodiscard]] int PassiveSkillLevel(std::size_t index) const {
    return index < Skills.PassiveSkillList.size() ? Skills.PassiveSkillList[index].Level : 1;
  }
};

}  // namespace Vorlan::Domain::InGame::Model
