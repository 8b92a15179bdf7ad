/*
 * Builds a unit's total from its layers and derives its power figure. Every Add ends in Calculate,
 * so the values always match the layers held. The identity is set at construction, and later
 * layers do not change it.
 */
#include "Domain/Unit/Model/Status.h"

#include <algorithm>
#include <numeric>

#include "Domain/Arithmetic.h"

namespace Vorlan::Domain::Unit::Model {
namespace {

constexpr int PowerPerLevel = 30;
// One rarity step weighs as much as ten levels.
constexpr int PowerPerRarity = 300;
constexpr int PowerPerClassLevel = 200;
constexpr int PowerPerSkillLevel = 150;

}  // namespace

MultipleStatus::MultipleStatus(const Status& status, const RarityStatus& rarity, const ClassStatus& classStatus,
                               int activeSkillLevel, std::vector<int> passiveSkillLevels)
    : identity_{
          .UnitId = status.UnitId(),
          .Level = rarity.Level(),
          .Rarity = rarity.Rarity(),
          .ClassLevel = classStatus.Level(),
          .ActiveSkillLevel = activeSkillLevel,
          .PassiveSkillLevels = std::move(passiveSkillLevels),
          .UnitType = classStatus.UnitType(),
          .Attribute = status.Attribute(),
          .AttackTargetCount = classStatus.AttackTargetCount(),
          .AttackContinuousCount = classStatus.AttackContinuousCount(),
          .AttackActionType = classStatus.AttackActionType(),
          .AttackPowerType = status.AttackPowerType(),
          .AdditionalAttacks = classStatus.AdditionalAttacks(),
          .ProjectileSpeed = classStatus.ProjectileSpeed(),
      } {
  Add(status);
  Add(rarity);
  Add(classStatus);
}

int MultipleStatus::TotalPower() const {
  const int skillLevels =
      std::accumulate(PassiveSkillLevels().begin(), PassiveSkillLevels().end(), ActiveSkillLevel(), WrappingAdd);
  // Level 10, rarity 3, class level 2 and skill levels summing to 4 give 300 + 900 + 400 + 600 =
  // 2200.
  int power = WrappingMultiply(Level(), PowerPerLevel);
  power = WrappingAdd(power, WrappingMultiply(Rarity(), PowerPerRarity));
  power = WrappingAdd(power, WrappingMultiply(ClassLevel(), PowerPerClassLevel));
  return WrappingAdd(power, WrappingMultiply(skillLevels, PowerPerSkillLevel));
}

void MultipleStatus::Calculate() {
  // Stable, so layers of equal Order() stay in the order they were added.
  std::ranges::stable_sort(layers_, {}, &IStatusCalculator::Order);
  // Starting from empty values keeps layers folded by an earlier Add from counting twice.
  values_ = {};
  for (const auto& layer : layers_) values_ = layer->Calculate(values_);
}

}  // namespace Vorlan::Domain::Unit::Model
