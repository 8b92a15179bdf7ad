/*
 * Joins master cost tables with what the player holds, to give the models for raising a unit's
 * level, skills, class and rarity. The four builders keep references to the stores and read them
 * anew on each call, so a result shows the holdings at that moment. A method for a single step
 * gives none or null when a row it needs is missing, and the list methods run it over the rows and
 * keep what was built. Skill and class costs go through the same four-place `Material` form, while
 * rarity steps are linked into a chain by recursion.
 */
#include "Data/Translation/Unit/Reinforcement.h"

#include <algorithm>
#include <array>

#include "Data/Translation/Item/Item.h"
#include "Data/Translation/Rows.h"
#include "Data/Translation/Unit/UnitClassCharacteristics.h"

namespace Vorlan::Data::Translation {
namespace {

using ItemModel::ItemType;

/// One of the four places of a cost row.
struct Material {
  std::int64_t id;
  int amount;

  // Zero and negative ids both count as unused, so a row may fill fewer than four places.
  [[nodiscard]] bool IsEmpty() const { return id < 1; }
};

// Keeps the order of the columns, because the callers copy place n of this array to `Items[n]` of
// the step.
std::array<Material, 4> MaterialsOf(const Master::UnitSkillLevelCostRow& row) {
  return {{{row.UnitSkillLevelItemId1, row.Amount1},
           {row.UnitSkillLevelItemId2, row.Amount2},
           {row.UnitSkillLevelItemId3, row.Amount3},
           {row.UnitSkillLevelItemId4, row.Amount4}}};
}

std::array<Material, 4> MaterialsOf(const Master::UnitClassLevelCostRow& row) {
  return {{{row.UnitClassLevelItemId1, row.Amount1},
           {row.UnitClassLevelItemId2, row.Amount2},
           {row.UnitClassLevelItemId3, row.Amount3},
           {row.UnitClassLevelItemId4, row.Amount4}}};
}

}  // namespace

ReinforceModel::UnitLevelUpItemList UnitLevel::TranslateUnitLevelItems() const {
  return TranslateEach(from_.levelItems.GetList(), [this](const auto& row) { return TranslateUnitLevelItem(*row); });
}

std::shared_ptr<ReinforceModel::UnitLevelUpItem> UnitLevel::TranslateUnitLevelItem(const Master::UnitLevelItemRow& row) const {
  return std::make_shared<ReinforceModel::UnitLevelUpItem>(
      from_.items.TranslateItem(ItemType::UnitLevelItem, row.UnitLevelItemId), OwnedAmount(from_.ownedItems, row.UnitLevelItemId),
      row.Exp);
}

// The experience to reach stands in the row of the following level: for level 5 the goal is read
// from row 6. The top level therefore gives none, and so does a unit without an experience row of
// its own.
std::optional<ReinforceModel::UnitLevel> UnitLevel::TranslateUnitLevel(std::int64_t unitId, int level) const {
  const auto next =
      OrWarn(from_.levels.GetData(level + 1), "指定のマスターユニットレベルEXPセッティングが存在しません レベル:{}", level + 1);
  if (!next) return std::nullopt;
  const auto exp = OrWarn(from_.ownedExps.GetData(unitId), "指定のユーザーユニットレベルEXPが存在しません ユニットID:{}", unitId);
  if (!exp) return std::nullopt;
  // The unit's own total goes in unchanged whatever level is asked for, so the entries of one
  // unit's table differ just in level and goal.
  return ReinforceModel::UnitLevel{unitId, level, exp->TotalExp.Value(), next->TotalExp};
}

std::vector<ReinforceModel::UnitLevel> UnitLevel::TranslateUnitLevels(std::int64_t unitId) const {
  auto rows = from_.levels.GetList();
  // The last row has no successor and would give a warning and no entry. With rows 1 to 80 the
  // entries are 1 to 79. This relies on the list being in ascending order of level, and the check
  // is needed because `pop_back` on an empty vector is undefined.
  if (!rows.empty()) rows.pop_back();
  return TranslateEach(rows, [&](const auto& row) { return TranslateUnitLevel(unitId, row->Level); });
}

std::optional<ReinforceModel::UnitSkill> UnitSkill::TranslateUnitSkill(const Master::UnitSkillLevelCostRow& row) const {
  ReinforceModel::UnitSkill step{.Level = row.SkillLevel, .Coin = row.Coin};
  for (std::size_t place = 0; const Material& material : MaterialsOf(row)) {
    // The index advances before an empty place is skipped, so items stay in the column they came
    // from. With ids 11, 0, 13, 0 the items land in `Items[0]` and `Items[2]`.
    ReinforceModel::UnitSkillItem& entry = step.Items[place++];
    entry.Need = material.amount;
    if (material.IsEmpty()) continue;
    // One unknown material drops the whole step, since a step without it would show too low a
    // cost.
    if (!OrWarn(from_.materials.GetData(material.id), "指定のマスタースキルレベルアイテムが存在しません アイテムID:{}",
                material.id))
      return std::nullopt;
    entry.Item = from_.items.TranslateItem(ItemType::UnitSkillLevelItem, material.id);
    entry.UpdatePosession(OwnedAmount(from_.ownedMaterials, material.id));
  }
  return step;
}

std::vector<ReinforceModel::UnitSkill> UnitSkill::TranslateUnitSkills(const UnitModel::Unit& unit) const {
  // Guards the `front()` below, which needs at least one row.
  if (from_.costs.GetList().empty()) return {};
  const auto row = from_.showUnit.GetData(unit.Profile().UnitID);
  const int settingId = row ? row->UnitSkillLevelCostSettingId : from_.costs.GetList().front()->UnitSkillLevelCostSettingId;
  return TranslateEach(CostsOf(settingId), [this](const auto& cost) { return TranslateUnitSkill(*cost); });
}

// For a known unit this is the number of cost rows in its setting, which equals the top level as
// long as levels run from 1 without gaps. For an unknown unit it is the highest level in any
// setting: settings that end at 8 and 10 give 10, and an empty table gives 0.
int UnitSkill::GetSkillLevelMax(const UnitModel::Unit& unit) const {
  if (const auto row = from_.showUnit.GetData(unit.Profile().UnitID))
    return static_cast<int>(CostsOf(row->UnitSkillLevelCostSettingId).size());
  Log::Warning("指定のマスターユニットが存在しません ユニットID:{}", unit.Profile().UnitID);
  int highest = 0;
  for (const auto& cost : from_.costs.GetList()) highest = std::max(highest, cost->SkillLevel);
  return highest;
}

Master::UnitSkillLevelCostSettings::Rows UnitSkill::CostsOf(int settingId) const {
  return from_.costs.Where(&Master::UnitSkillLevelCostRow::UnitSkillLevelCostSettingId, settingId);
}

std::optional<ReinforceModel::UnitClass> UnitClass::TranslateUnitClass(const Master::UnitClassLevelCostRow& row) const {
  const auto unitClass =
      OrWarn(from_.classes.GetData(row.ClassId), "指定のマスタークラスが存在しません クラスID:{}", row.ClassId);
  if (!unitClass) return std::nullopt;

  ReinforceModel::UnitClass step{.ClassId = row.ClassId,
                                 .Name = unitClass->Name,
                                 .ImageName = unitClass->ImageName,
                                 .Level = row.ClassLevel,
                                 .Coin = row.Coin};
  // Works as for skills, but the player's amounts are left out here; `TranslateUnitClasses`
  // supplies them once for all steps.
  for (std::size_t place = 0; const Material& material : MaterialsOf(row)) {
    ReinforceModel::UnitClassItem& entry = step.Items[place++];
    entry.Amount = material.amount;
    if (material.IsEmpty()) continue;
    if (!OrWarn(from_.materials.GetData(material.id), "指定のマスタークラスレベルアイテムが存在しません アイテムID:{}",
                material.id))
      return std::nullopt;
    entry.Item = from_.items.TranslateItem(ItemType::UnitClassLevelItem, material.id);
  }
  // Needed just for its existence: no value of the status row is used, but a class level without
  // one is not offered.
  if (!OrWarn(from_.statuses.GetData(row.ClassId, row.ClassLevel),
              "指定のマスタークラスステータスが存在しません クラスID:{} レベル:{}", row.ClassId, row.ClassLevel))
    return std::nullopt;
  // A missing text leaves the step in place, unlike the lookups above.
  step.Detail = from_.classTexts.TranslationText(row.ClassId, row.ClassLevel).value_or("");
  return step;
}

ReinforceModel::UnitClasses UnitClass::TranslateUnitClasses() const {
  ReinforceModel::UnitClasses classes{
      .UnitClassList = TranslateEach(from_.costs.GetList(), [this](const auto& row) { return TranslateUnitClass(*row); })};
  auto& stock = classes.ItemPosessionList;
  for (const auto& row : from_.ownedMaterials.GetList()) stock.push_back({row->UnitClassLevelItemId, row->Amount});
  for (const auto& row : from_.materials.GetList()) {
    const std::int64_t id = row->UnitClassLevelItemId;
    // Adds a material the player has no row for with amount 0. If 5 of material 3 are owned and
    // the table names 1, 2 and 3, the stock reads 3:5, 1:0, 2:0.
    if (std::ranges::find(stock, id, &ReinforceModel::ItemPosession::ItemId) == stock.end()) stock.push_back({id, 0});
  }
  return classes;
}

// Builds the step for the given rarity and, through recursion, those above it. With a table that
// ends at 5, rarity 4 links to 5, and 5 links to null.
ReinforceModel::UnitRarityPtr UnitRarity::TranslateUnitRarity(std::int64_t unitId, int rarity) const {
  if (!OrWarn(settings_.GetData(rarity), "指定のマスターユニットレアリティコストセッティングスが存在しません レアリティ:{}",
              rarity))
    return nullptr;
  // The chain ends where the table does, with the warning for the step past the top.
  auto next = TranslateUnitRarity(unitId, rarity + 1);
  const auto stones = ownedStones_.GetData(unitId);
  // A built `next` proves that the row for `rarity + 1` exists, so its amount can be read without
  // another check. Initializers run in the order written, so `next` is tested before it is moved
  // from; keep `NextRarity` after `NextAmount`.
  return std::make_shared<ReinforceModel::UnitRarity>(
      ReinforceModel::UnitRarity{.UnitId = unitId,
                                 .Item = items_.TranslateItem(ItemType::UnitAwakeStone, unitId),
                                 .Rarity = rarity,
                                 .Amount = stones ? stones->Amount : 0,
                                 .GeneralAmount = stones ? stones->GeneralAmount : 0,
                                 .NextAmount = next ? settings_.GetData(rarity + 1)->TotalRarityItemAmount : 0,
                                 .NextRarity = std::move(next)});
}

// The entries share no steps, as each starts a chain of its own: rarities 1 to 5 build 5 + 4 + 3 +
// 2 + 1 = 15 of them.
std::vector<ReinforceModel::UnitRarityPtr> UnitRarity::TranslateUnitRarities(std::int64_t unitId) const {
  return TranslateEach(settings_.GetList(), [&](const auto& row) { return TranslateUnitRarity(unitId, row->Rarity); });
}

}  // namespace Vorlan::Data::Translation
