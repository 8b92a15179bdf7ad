/*
 * Defines the numbers of a unit and the layers that contribute to them. A total starts from empty
 * StatusValues and passes them through each layer's Calculate in ascending Order(): base record 0,
 * rarity 10, class 20, equipment 30, memory 40. These layers only add, so each can be written
 * without knowing the others. Facts that cannot be summed, such as the unit type or the attribute,
 * stay behind accessors, from which the total's identity can be filled.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "Domain/Arithmetic.h"
#include "Domain/Unit/Model/AdditionalAttack.h"

namespace Vorlan::Domain::Unit::Model {

/// The numbers of a unit that its layers add up. Lengths are pixels; the speed is in parts per ten thousand.
struct StatusValues {
  // Comes from the rarity layer alone; equipment and memories do not change it.
  int Cost = 0;
  int HP = 0;
  // Fed by three layers: rarity, equipment and memory. With 200, 30 and 20 the total is 250.
  int Attack = 0;
  TimeUnit AttackCoolTime;
  // Comes from the base record, unlike the other times, which the rarity layer supplies.
  TimeUnit ReSortieCoolTime;
  int HitAreaSize = 0;
  int AttackRange = 0;
  int SearchRange = 0;
  int Speed = 0;
  // The sum of the class's and the equipment's block levels, whereas BlockRange comes from the
  // rarity layer.
  int BlockLevel = 0;
  int BlockRange = 0;
  int SpecialAttack = 0;
  int PhysicsDefense = 0;
  int EnergyDefense = 0;
  PartRate CriticalRate;
  PartRate CriticalDamageRate;
  TimeUnit RelocatePreparingTime;
  TimeUnit RelocateCoolTime;

  // Returns a new sum and leaves both operands as they are. A new field of this struct has to be
  // added there as well.
  [[nodiscard]] StatusValues Plus(const StatusValues& other) const;
  bool operator==(const StatusValues&) const = default;
};

/// One source of a unit's numbers. Layers are immutable.
class IStatusCalculator {
 public:
  // Virtual because totals hold their layers through pointers to this base.
  virtual ~IStatusCalculator() = default;
  /// The place in the fold, smaller first.
  [[nodiscard]] virtual int Order() const = 0;
  /// Takes the running values of the fold and returns the new ones.
  [[nodiscard]] virtual StatusValues Calculate(const StatusValues& running) const = 0;
};

/// The base record of a unit: what no reinforcement changes.
class Status final : public IStatusCalculator {
 public:
  Status(std::string unitId, UnitAttribute attribute, int reSortieMilliseconds, Model::AttackPowerType attackPowerType,
         int hitRange)
      : unitId_(std::move(unitId)),
        attribute_(attribute),
        reSortieCoolTime_(MasterTime(reSortieMilliseconds)),
        attackPowerType_(attackPowerType),
        hitAreaSize_(hitRange) {}

  [[nodiscard]] const std::string& UnitId() const { return unitId_; }
  [[nodiscard]] UnitAttribute Attribute() const { return attribute_; }
  [[nodiscard]] TimeUnit ReSortieCoolTime() const { return reSortieCoolTime_; }
  [[nodiscard]] Model::AttackPowerType AttackPowerType() const { return attackPowerType_; }
  [[nodiscard]] int HitAreaSize() const { return hitAreaSize_; }

  // The lowest place of the layers here, so the base record is folded first.
  [[nodiscard]] int Order() const override { return 0; }
  [[nodiscard]] StatusValues Calculate(const StatusValues& running) const override;

 private:
  std::string unitId_;
  UnitAttribute attribute_;
  TimeUnit reSortieCoolTime_;
  Model::AttackPowerType attackPowerType_;
  int hitAreaSize_;
};

/// The values of a unit at its rarity, grown to its level.
class RarityStatus final : public IStatusCalculator {
 public:
  /// As master data gives them: times in milliseconds, rates per ten thousand. "Additional" is the gain of each level above 1.
  struct Values {
    // Kept as given; Level() raises anything below 1 to 1 for the growth formula.
    int Level = 1;
    // Does not limit growth: Grown looks at the level alone.
    int MaxLevel = 1;
    int Rarity = 1;
    int Cost = 0;
    int BaseHP = 0;
    int AdditionalHP = 0;
    int BaseAttack = 0;
    int AdditionalAttack = 0;
    int BasePhysicsDefense = 0;
    int AdditionalPhysicsDefense = 0;
    int BaseEnergyDefense = 0;
    int AdditionalEnergyDefense = 0;
    int AttackCoolTime = 0;
    int AttackRange = 0;
    int BlockRange = 0;
    int SearchRange = 0;
    // Per ten thousand like the rates, but it stays a plain int all the way through the fold.
    int Speed = 0;
    int SpecialAttack = 0;
    int CriticalRate = 0;
    int CriticalDamageRate = 0;
    int RelocatePreparingTime = 0;
    int RelocateCoolTime = 0;
  };

  explicit RarityStatus(const Values& values) : values_(values) {}

  // The floor of 1 keeps the factor in Grown from going negative, so a level of 0 gives the base
  // values.
  [[nodiscard]] int Level() const { return std::max(1, values_.Level); }
  [[nodiscard]] int MaxLevel() const { return std::max(1, values_.MaxLevel); }
  [[nodiscard]] int Rarity() const { return std::max(1, values_.Rarity); }
  // Compares the stored numbers, not the floored results of Level() and MaxLevel().
  [[nodiscard]] bool IsMaxLevel() const { return values_.Level == values_.MaxLevel; }
  [[nodiscard]] int Cost() const { return values_.Cost; }
  // Grows with the level, as do attack and the two defenses; the remaining values are the same at
  // every level.
  [[nodiscard]] int HP() const { return Grown(values_.BaseHP, values_.AdditionalHP); }
  [[nodiscard]] int Attack() const { return Grown(values_.BaseAttack, values_.AdditionalAttack); }
  [[nodiscard]] int PhysicsDefense() const { return Grown(values_.BasePhysicsDefense, values_.AdditionalPhysicsDefense); }
  [[nodiscard]] int EnergyDefense() const { return Grown(values_.BaseEnergyDefense, values_.AdditionalEnergyDefense); }
  [[nodiscard]] TimeUnit AttackCoolTime() const { return MasterTime(values_.AttackCoolTime); }
  [[nodiscard]] int AttackRange() const { return values_.AttackRange; }
  [[nodiscard]] int BlockRange() const { return values_.BlockRange; }
  [[nodiscard]] int SearchRange() const { return values_.SearchRange; }
  [[nodiscard]] int Speed() const { return values_.Speed; }
  [[nodiscard]] int SpecialAttack() const { return values_.SpecialAttack; }
  [[nodiscard]] PartRate CriticalRate() const { return MasterRate(values_.CriticalRate); }
  [[nodiscard]] PartRate CriticalDamageRate() const { return MasterRate(values_.CriticalDamageRate); }
  [[nodiscard]] TimeUnit RelocatePreparingTime() const { return MasterTime(values_.RelocatePreparingTime); }
  [[nodiscard]] TimeUnit RelocateCoolTime() const { return MasterTime(values_.RelocateCoolTime); }

  // The steps of ten leave room to place another layer between two existing ones without
  // renumbering.
  [[nodiscard]] int Order() const override { return 10; }
  [[nodiscard]] StatusValues Calculate(const StatusValues& running) const override;

 private:
  // Level 1 yields the base itself. At level 5, a base of 2000 with 10 per level gives 2000 + 4 *
  // 10 = 2040.
  [[nodiscard]] int Grown(int base, int perLevel) const { return WrappingAdd(base, WrappingMultiply(Level() - 1, perLevel)); }

  Values values_;
};

/// What the class information modal tells about a class.
struct ClassFeatures {
  std::string Detail;
  int Level = 0;
  int SearchRange = 0;
  PartRate Speed;

  // All defaults: no detail text, level 0 and search range 0.
  static ClassFeatures CreateDummy() { return {}; }
  bool operator==(const ClassFeatures&) const = default;
};

/// The class of a unit at its class level.
class ClassStatus final : public IStatusCalculator {
 public:
  struct Values {
    // Serves both as the plain id and, by a cast, as the ClassType, so the two numberings have to
    // agree.
    int Id = 0;
    int Level = 1;
    Model::UnitType UnitType = Model::UnitType::Melee;
    int AttackTargetCount = 1;
    int AttackContinuousCount = 1;
    Model::AdditionalAttacks AdditionalAttacks;
    Model::AttackActionType AttackActionType = Model::AttackActionType::Melee;
    int ProjectileSpeed = 0;
    // The one value of this record that enters the fold.
    int BlockLevel = 0;
    int ClassSkillGroupId = 0;
    std::string Name;
    std::string ImageName;
    Model::ClassFeatures ClassFeatures;
  };

  explicit ClassStatus(Values values) : values_(std::move(values)) {}

  [[nodiscard]] int Id() const { return values_.Id; }
  // The cast checks nothing: an id without an enumerator gives a value that equals none of them,
  // so a switch over it needs a fallback.
  [[nodiscard]] Model::ClassType ClassType() const { return static_cast<Model::ClassType>(values_.Id); }
  // Class levels start at 1, so a stored 0 or negative level reads as 1 here.
  [[nodiscard]] int Level() const { return std::max(1, values_.Level); }
  [[nodiscard]] const std::string& Name() const { return values_.Name; }
  [[nodiscard]] const std::string& ImageName() const { return values_.ImageName; }
  [[nodiscard]] Model::UnitType UnitType() const { return values_.UnitType; }
  [[nodiscard]] int AttackTargetCount() const { return values_.AttackTargetCount; }
  [[nodiscard]] int AttackContinuousCount() const { return values_.AttackContinuousCount; }
  [[nodiscard]] const Model::AdditionalAttacks& AdditionalAttacks() const { return values_.AdditionalAttacks; }
  [[nodiscard]] Model::AttackActionType AttackActionType() const { return values_.AttackActionType; }
  [[nodiscard]] int ProjectileSpeed() const { return values_.ProjectileSpeed; }
  [[nodiscard]] int BlockLevel() const { return values_.BlockLevel; }
  [[nodiscard]] int ClassSkillGroupId() const { return values_.ClassSkillGroupId; }
  [[nodiscard]] const Model::ClassFeatures& ClassFeatures() const { return values_.ClassFeatures; }

  [[nodiscard]] int Order() const override { return 20; }
  [[nodiscard]] StatusValues Calculate(const StatusValues& running) const override;
  // StatusValues has no projectile speed, so the caller passes in the running figure: 500 with a
  // class speed of 10000 gives 10500.
  [[nodiscard]] int CalculateProjectileSpeed(int running) const { return running + ProjectileSpeed(); }

 private:
  Values values_;
};

/// What a piece of equipment adds.
class EquipmentStatus final : public IStatusCalculator {
 public:
  /// The two rates are per ten thousand.
  struct Values {
    // Flat amounts, added as they are and not scaled by the unit's level.
    int Attack = 0;
    int AttackRange = 0;
    int Speed = 0;
    int BlockLevel = 0;
    int SpecialAttack = 0;
    int PhysicsDefense = 0;
    int EnergyDefense = 0;
    // Stays an integer here and becomes a PartRate only in Calculate.
    int CriticalRate = 0;
    int CriticalDamageRate = 0;
  };

  explicit EquipmentStatus(const Values& values) : values_(values) {}

  [[nodiscard]] int Order() const override { return 30; }
  [[nodiscard]] StatusValues Calculate(const StatusValues& running) const override;

 private:
  Values values_;
};

/// What a memory adds.
class MemoryStatus final : public IStatusCalculator {
 public:
  // Both parameters are ints, so the compiler will not notice swapped arguments: HP comes first,
  // then attack.
  MemoryStatus(int hp, int attack) : hp_(hp), attack_(attack) {}

  // The highest place of the layers here, so memories are folded in last.
  [[nodiscard]] int Order() const override { return 40; }
  [[nodiscard]] StatusValues Calculate(const StatusValues& running) const override;

 private:
  int hp_;
  int attack_;
};

}  // namespace Vorlan::Domain::Unit::Model
