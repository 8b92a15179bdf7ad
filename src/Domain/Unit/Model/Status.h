#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Domain/Unit/Model/StatusLayers.h"

namespace Vorlan::Domain::Unit::Model {

/// The total status of a unit: its layers folded in ascending order. Lengths are pixels; the speed is per ten thousand.
class MultipleStatus {
 public:
  /// What the total takes as given instead of adding it up.
  struct Identity {
    std::string UnitId;
    int Level = 1;
    int Rarity = 1;
    int ClassLevel = 1;
    int ActiveSkillLevel = 0;
    std::vector<int> PassiveSkillLevels;
    Model::UnitType UnitType = Model::UnitType::Melee;
    UnitAttribute Attribute = UnitAttribute::None;
    int AttackTargetCount = 1;
    int AttackContinuousCount = 1;
    Model::AttackActionType AttackActionType = Model::AttackActionType::Melee;
    Model::AttackPowerType AttackPowerType = Model::AttackPowerType::Physical;
    Model::AdditionalAttacks AdditionalAttacks;
    int ProjectileSpeed = 0;
  };

  /// A total without layers.
  explicit MultipleStatus(Identity identity) : identity_(std::move(identity)) {}
  /// The total of the three layers that every unit has.
  MultipleStatus(const Status& status, const RarityStatus& rarity, const ClassStatus& classStatus, int activeSkillLevel,
                 std::vector<int> passiveSkillLevels);

  template <std::derived_from<IStatusCalculator> Layer>
  void Add(Layer layer) {
    layers_.push_back(std::make_shared<const Layer>(std::move(layer)));
    Calculate();
  }

  [[nodiscard]] const std::string& UnitId() const { return identity_.UnitId; }
  [[nodiscard]] int Level() const { return identity_.Level; }
  [[nodiscard]] int Rarity() const { return identity_.Rarity; }
  [[nodiscard]] int ClassLevel() const { return identity_.ClassLevel; }
  [[nodiscard]] int ActiveSkillLevel() const { return identity_.ActiveSkillLevel; }
  [[nodiscard]] const std::vector<int>& PassiveSkillLevels() const { return identity_.PassiveSkillLevels; }
  [[nodiscard]] Model::UnitType UnitType() const { return identity_.UnitType; }
  [[nodiscard]] UnitAttribute Attribute() const { return identity_.Attribute; }
  [[nodiscard]] int AttackTargetCount() const { return identity_.AttackTargetCount; }
  [[nodiscard]] int AttackContinuousCount() const { return identity_.AttackContinuousCount; }
  [[nodiscard]] const Model::AdditionalAttacks& AdditionalAttacks() const { return identity_.AdditionalAttacks; }
  [[nodiscard]] Model::AttackActionType AttackActionType() const { return identity_.AttackActionType; }
  [[nodiscard]] Model::AttackPowerType AttackPowerType() const { return identity_.AttackPowerType; }
  [[nodiscard]] int ProjectileSpeed() const { return identity_.ProjectileSpeed; }

  [[nodiscard]] int Cost() const { return values_.Cost; }
  [[nodiscard]] int HP() const { return values_.HP; }
  [[nodiscard]] int Attack() const { return values_.Attack; }
  [[nodiscard]] TimeUnit AttackCoolTime() const { return values_.AttackCoolTime; }
  [[nodiscard]] TimeUnit ReSortieCoolTime() const { return values_.ReSortieCoolTime; }
  [[nodiscard]] int HitAreaSize() const { return values_.HitAreaSize; }
  [[nodiscard]] int AttackRange() const { return values_.AttackRange; }
  [[nodiscard]] int SearchRange() const { return values_.SearchRange; }
  [[nodiscard]] int Speed() const { return values_.Speed; }
  [[nodiscard]] int BlockLevel() const { return values_.BlockLevel; }
  [[nodiscard]] int BlockRange() const { return values_.BlockRange; }
  [[nodiscard]] int SpecialAttack() const { return values_.SpecialAttack; }
  [[nodiscard]] int PhysicsDefense() const { return values_.PhysicsDefense; }
  [[nodiscard]] int EnergyDefense() const { return values_.EnergyDefense; }
  [[nodiscard]] PartRate CriticalRate() const { return values_.CriticalRate; }
  [[nodiscard]] PartRate CriticalDamageRate() const { return values_.CriticalDamageRate; }
  [[nodiscard]] TimeUnit RelocatePreparingTime() const { return values_.RelocatePreparingTime; }
  [[nodiscard]] TimeUnit RelocateCoolTime() const { return values_.RelocateCoolTime; }
  [[nodiscard]] const StatusValues& Values() const { return values_; }

  /// The one figure by which units are compared. It counts levels only; the special skill's level is left out.
  [[nodiscard]] int TotalPower() const;

 private:
  void Calculate();

  Identity identity_;
  std::vector<std::shared_ptr<const IStatusCalculator>> layers_;
  StatusValues values_;
};

/// A total as the rest of the game reads it, always through a reference to const.
using IStatus = MultipleStatus;

}  // namespace Vorlan::Domain::Unit::Model
