#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {

using Item::Model::ItemPtr;
using Unit::Model::UnitPtr;

/// One material of a skill level. A place without a material has no item.
struct UnitSkillItem {
  ItemPtr Item;
  int Need = 0;
  /// How many the player owned when the row was built.
  int Posession = 0;

  [[nodiscard]] bool HasEnough() const { return Posession >= Need; }
  void UpdatePosession(int amount) { Posession = amount; }
};

/// What reaching one skill level costs.
struct UnitSkill {
  int Level = 0;
  int Coin = 0;
  std::array<UnitSkillItem, 4> Items;
};

/// The state of the skill level-up tab.
class SkillLevelUp {
 public:
  using SkillsByLevel = std::vector<Domain::Unit::Model::Skills>;

  [[nodiscard]] const UnitPtr& Unit() const { return unit_; }
  void SetUnit(UnitPtr unit) { unit_ = std::move(unit); }
  /// In master order. On sound master data the row at index n raises a skill that is now at level n.
  [[nodiscard]] const std::vector<UnitSkill>& UnitSkillList() const { return costs_; }
  void SetSkillList(std::vector<UnitSkill> costs) { costs_ = std::move(costs); }
  /// On sound master data the entry at index n has every skill at level n + 1.
  [[nodiscard]] const SkillsByLevel& Skills() const { return skills_; }
  void SetSkills(SkillsByLevel skills) { skills_ = std::move(skills); }
  [[nodiscard]] int SkillMaxLevel() const { return maxLevel_; }
  void SetMaxLevel(int level) { maxLevel_ = level; }
  /// 0 is the active skill; 1 and 2 are the passives.
  [[nodiscard]] int SelectSkillIndex() const { return selected_; }
  void SetSelectSkill(int index) { selected_ = index; }

  /// The cost of raising a skill that is now at `level`: the row that reaches the level above. Rows are matched by their level,
  /// not their place, since a row that master data cannot build is left out of the list, and counting places past the gap
  /// would offer and send the cost and level of the row after it.
  [[nodiscard]] const UnitSkill* CostFrom(int level) const {
    const auto found = std::ranges::find(costs_, level + 1, &UnitSkill::Level);
    return found == costs_.end() ? nullptr : &*found;
  }

  /// The skill in `slot` of the unit's list at `level`, matched by its level like the costs; none when master data lacks it.
  [[nodiscard]] std::optional<Domain::Unit::Model::Skill> SkillAt(std::size_t slot, int level) const {
    for (const auto& skills : skills_) {
      const auto list = skills.SkillList();
      if (slot < list.size() && list[slot].Level == level) return list[slot];
    }
    return std::nullopt;
  }

  /// The cost of the chosen skill's next level; none at the highest, nor for a slot the unit lacks.
  [[nodiscard]] std::optional<UnitSkill> SelectSkill() const {
    if (!unit_ || selected_ < 0) return std::nullopt;
    const auto skills = unit_->Skills().SkillList();
    const auto index = static_cast<std::size_t>(selected_);
    if (index >= skills.size()) return std::nullopt;
    const UnitSkill* cost = CostFrom(skills[index].Level);
    return cost ? std::optional(*cost) : std::nullopt;
  }

 private:
  UnitPtr unit_;
  std::vector<UnitSkill> costs_;
  SkillsByLevel skills_;
  int maxLevel_ = 0;
  int selected_ = 0;
};
using ISkillLevelUp = SkillLevelUp;

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model
