/*
 * Turns announcement records, which carry ids and amounts, into pop-up records by looking up the
 * unit or gadget and, where needed, the rarity steps, coin reward or wallet. Apart from the two
 * level-up lists, one record comes out for each that goes in, in the same order.
 */
#include "Data/Translation/LocalData.h"

#include "Data/Translation/Gadget.h"
#include "Data/Translation/Item/Reward.h"
#include "Data/Translation/Rows.h"
#include "Data/Translation/Unit/Unit.h"

namespace Vorlan::Data::Translation {
namespace {

namespace Announced = Domain::User::Model;

/// The rarity that a total of stones reaches, and how far it is on the way to the next. Past the last step, or below the first,
/// the way has no length and the rate is the quotient by zero: infinite, or not a number when nothing was made of it.
struct Awakening {
  int level = 0;
  float rate = 0;
};

// Takes the last row whose total is within reach, so it counts on the rows being sorted by rising
// total. With rarity 3 at 100 stones and rarity 4 at 300, 150 stones give level 3 and a rate of 50
// / 200 = 0.25.
Awakening AwakeningAt(const Master::UnitRaritySettings& settings, int stones) {
  Master::UnitRaritySettings::RowPtr step;
  for (const auto& row : settings.GetList()) {
    if (row->TotalRarityItemAmount <= stones) step = row;
  }
  int span = 0;
  int progress = 0;
  if (step) {
    const auto& rows = settings.GetList();
    // The next step is found by its rarity number, not its place in the list, so a gap in the
    // numbers counts as the end of the way.
    const auto next = std::ranges::find(rows, step->Rarity + 1, [](const auto& row) { return row->Rarity; });
    span = next != rows.end() ? (*next)->TotalRarityItemAmount - step->TotalRarityItemAmount : 0;
    progress = stones - step->TotalRarityItemAmount;
  }
  // Cast before dividing: integers would lose the fraction, and dividing them by a zero span is
  // undefined.
  return {step ? step->Rarity : 0, static_cast<float>(progress) / static_cast<float>(span)};
}

}  // namespace

UnitModel::NewUnit LocalData::GetNewUnit(std::int64_t unitId) const {
  return UnitModel::NewUnit{.Unit = from_.units.TranslateUserUnit(unitId)};
}

std::vector<UnitModel::NewUnit> LocalData::GetNewUnits(const std::vector<std::int64_t>& unitIds) const {
  std::vector<UnitModel::NewUnit> units;
  for (const std::int64_t unitId : unitIds) units.push_back(GetNewUnit(unitId));
  return units;
}

std::vector<UnitModel::UnitAwakingConvertItem> LocalData::GetUnitAwakingConvertItems(
    const std::vector<Announced::ConvertUnitRarityItem>& records) const {
  std::vector<UnitModel::UnitAwakingConvertItem> conversions;
  for (const auto& record : records) {
    const auto coins = from_.rewards.TranslateReward(ToNumber(ItemModel::ItemType::UnitCoin), 0, record.UnitCoin);
    conversions.push_back({from_.units.TranslateUserUnit(record.UnitId), record.UnitRarityItem, coins});
  }
  return conversions;
}

std::vector<GadgetModel::ConvertGadget> LocalData::GetConvertGadgets(const std::vector<Announced::ConvertGadget>& records) const {
  std::vector<GadgetModel::ConvertGadget> conversions;
  for (const auto& record : records) {
    // The wallet's balance is read as it stands now, so it is not a running total over the
    // records.
    conversions.push_back(
        {from_.gadgets.TranslateUserGadget(record.GadgetId), record.GadgetAmount, record.Coin, from_.wallet.Coin.Value()});
  }
  return conversions;
}

std::vector<UnitModel::UnitAwakingLevelUp> LocalData::GetUnitAwakingLevelUps(
    const std::vector<Announced::UnitRarity>& records) const {
  std::vector<UnitModel::UnitAwakingLevelUp> levelUps;
  for (const auto& record : records) {
    if (record.Before <= 0) continue;
    const auto unit = from_.units.TranslateUserUnit(record.UnitId);
    const Awakening before = AwakeningAt(from_.raritySettings, record.Before);
    const Awakening after = AwakeningAt(from_.raritySettings, record.After);
    // Before and After are totals of stones, not levels: with rarity 3 at 100 and rarity 4 at 300,
    // going from 150 to 310 is a gain of 160 that moves level 3 to 4.
    levelUps.push_back({unit, record.After - record.Before, before.level, after.level, before.rate, after.rate});
  }
  return levelUps;
}

std::vector<GadgetModel::GadgetLevelUp> LocalData::GetGadgetLevelUps(const std::vector<Announced::GadgetLevelUp>& records) const {
  std::vector<GadgetModel::GadgetLevelUp> levelUps;
  for (const auto& record : records) {
    if (record.Before > 0) levelUps.push_back({from_.gadgets.TranslateUserGadget(record.GadgetId), record.Before, record.After});
  }
  return levelUps;
}

}  // namespace Vorlan::Data::Translation
