#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/Translation/Unit/ShowUnit.h"
#include "Domain/Menu/UnitReinforceMenu/Model/ClassLevelUp.h"
#include "Domain/Menu/UnitReinforceMenu/Model/SkillLevelUp.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitLevelUp.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitRarity.h"

/// What the four kinds of reinforcement cost, and what the player holds towards them. A missing row is logged and gives none, and
/// a list leaves out what cannot be built.
namespace Vorlan::Data::Translation {

class Item;
class UnitClassCharacteristics;

/// Builds the experience items and a unit's level table.
class UnitLevel {
 public:
  struct Sources {
    const Master::UnitLevelItems& levelItems;
    const Master::UnitLevelExpSettings& levels;
    const Owned::UnitLevelItems& ownedItems;
    const Owned::UnitLevelExps& ownedExps;
    const Item& items;
  };

  explicit UnitLevel(const Sources& sources) : from_(sources) {}

  [[nodiscard]] ReinforceModel::UnitLevelUpItemList TranslateUnitLevelItems() const;
  [[nodiscard]] std::optional<ReinforceModel::UnitLevel> TranslateUnitLevel(std::int64_t unitId, int level) const;
  /// Every level that has a next one.
  [[nodiscard]] std::vector<ReinforceModel::UnitLevel> TranslateUnitLevels(std::int64_t unitId) const;

 private:
  [[nodiscard]] std::shared_ptr<ReinforceModel::UnitLevelUpItem> TranslateUnitLevelItem(
      const Master::UnitLevelItemRow& row) const;

  Sources from_;
};

/// Builds the costs of a unit's skill levels.
class UnitSkill {
 public:
  struct Sources {
    const Master::UnitSkillLevelCostSettings& costs;
    const Master::UnitSkillLevelItems& materials;
    const Owned::UnitSkillLevelItems& ownedMaterials;
    const Item& items;
    const ShowUnit& showUnit;
  };

  explicit UnitSkill(const Sources& sources) : from_(sources) {}

  [[nodiscard]] std::optional<ReinforceModel::UnitSkill> TranslateUnitSkill(const Master::UnitSkillLevelCostRow& row) const;
  /// A unit that master data does not show gets the table's first setting.
  [[nodiscard]] std::vector<ReinforceModel::UnitSkill> TranslateUnitSkills(const UnitModel::Unit& unit) const;
  [[nodiscard]] int GetSkillLevelMax(const UnitModel::Unit& unit) const;

 private:
  [[nodiscard]] Master::UnitSkillLevelCostSettings::Rows CostsOf(int settingId) const;

  Sources from_;
};

/// Builds the levels of all classes and the player's stock of their materials.
class UnitClass {
 public:
  struct Sources {
    const Master::UnitClasses& classes;
    const Master::UnitClassStatuses& statuses;
    const Master::UnitClassLevelCostSettings& costs;
    const Master::UnitClassLevelItems& materials;
    const Owned::UnitClassLevelItems& ownedMaterials;
    const Item& items;
    const UnitClassCharacteristics& classTexts;
  };

  explicit UnitClass(const Sources& sources) : from_(sources) {}

  [[nodiscard]] std::optional<ReinforceModel::UnitClass> TranslateUnitClass(const Master::UnitClassLevelCostRow& row) const;
  /// The stock names every material once, the owned ones first.
  [[nodiscard]] ReinforceModel::UnitClasses TranslateUnitClasses() const;

 private:
  Sources from_;
};

/// Builds the steps of a unit's awakening.
class UnitRarity {
 public:
  UnitRarity(const Master::UnitRaritySettings& settings, const Owned::UnitRarityItems& ownedStones, const Item& items)
      : settings_(settings), ownedStones_(ownedStones), items_(items) {}

  [[nodiscard]] ReinforceModel::UnitRarityPtr TranslateUnitRarity(std::int64_t unitId, int rarity) const;
  [[nodiscard]] std::vector<ReinforceModel::UnitRarityPtr> TranslateUnitRarities(std::int64_t unitId) const;

 private:
  const Master::UnitRaritySettings& settings_;
  const Owned::UnitRarityItems& ownedStones_;
  const Item& items_;
};

}  // namespace Vorlan::Data::Translation
