#include "Data/Translation/LocalData.h"

#include "Data/Translation/Gadget.h"
#include "Data/Translation/Item/Reward.h"
#include "Data/Translation/Rows.h"
#include "Data/Translation/Unit/Unit.h"

namespace Vorlan::Data::Translation {
namespace {

namespace Announced = Domain::User::Model;

/// The rarity that a total of stones reaches, and how far it is on the way to the next.
struct Awakening {
  int level = 0;
  float rate = 0;
};

Awakening AwakeningAt(const Master::UnitRaritySettings& settings, int stones) {
  Master::UnitRaritySettings::RowPtr step;
  for (const auto& row : settings.GetList()) {
    if (row->TotalRarityItemAmount <= stones) step = row;
  }
  if (!step) return {};
  const auto next = settings.GetData(step->Rarity + 1);
  const int span = next ? next->TotalRarityItemAmount - step->TotalRarityItemAmount : 0;
  const int progress = stones - step->TotalRarityItemAmount;
  return {step->Rarity, span != 0 ? static_cast<float>(progress) / static_cast<float>(span) : 0};
}

}  // namespace

std::optional<UnitModel::NewUnit> LocalData::GetNewUnit(std::int64_t unitId) const {
  const auto unit = from_.units.TranslateUserUnit(unitId);
  if (!unit) return std::nullopt;
  return UnitModel::NewUnit{.Unit = unit};
}

std::vector<UnitModel::NewUnit> LocalData::GetNewUnits(const std::vector<std::int64_t>& unitIds) const {
  return TranslateEach(unitIds, [this](std::int64_t unitId) { return GetNewUnit(unitId); });
}

std::vector<UnitModel::UnitAwakingConvertItem> LocalData::GetUnitAwakingConvertItems(
    const std::vector<Announced::ConvertUnitRarityItem>& records) const {
  std::vector<UnitModel::UnitAwakingConvertItem> conversions;
  for (const auto& record : records) {
    const auto unit = from_.units.TranslateUserUnit(record.UnitId);
    if (!unit) continue;
    const auto coins = from_.rewards.TranslateReward(ToNumber(ItemModel::ItemType::UnitCoin), 0, record.UnitCoin);
    if (coins.Item) conversions.push_back({unit, record.UnitRarityItem, coins});
  }
  return conversions;
}

std::vector<GadgetModel::ConvertGadget> LocalData::GetConvertGadgets(const std::vector<Announced::ConvertGadget>& records) const {
  std::vector<GadgetModel::ConvertGadget> conversions;
  for (const auto& record : records) {
    const auto gadget = from_.gadgets.TranslateUserGadget(record.GadgetId);
    if (gadget) conversions.push_back({gadget, record.GadgetAmount, record.Coin, from_.wallet.Coin.Value()});
  }
  return conversions;
}

std::vector<UnitModel::UnitAwakingLevelUp> LocalData::GetUnitAwakingLevelUps(
    const std::vector<Announced::UnitRarity>& records) const {
  std::vector<UnitModel::UnitAwakingLevelUp> levelUps;
  for (const auto& record : records) {
    const auto unit = record.Before > 0 ? from_.units.TranslateUserUnit(record.UnitId) : nullptr;
    if (!unit) continue;
    const Awakening before = AwakeningAt(from_.raritySettings, record.Before);
    const Awakening after = AwakeningAt(from_.raritySettings, record.After);
    levelUps.push_back({unit, record.After - record.Before, before.level, after.level, before.rate, after.rate});
  }
  return levelUps;
}

std::vector<GadgetModel::GadgetLevelUp> LocalData::GetGadgetLevelUps(const std::vector<Announced::GadgetLevelUp>& records) const {
  std::vector<GadgetModel::GadgetLevelUp> levelUps;
  for (const auto& record : records) {
    const auto gadget = record.Before > 0 ? from_.gadgets.TranslateUserGadget(record.GadgetId) : nullptr;
    if (gadget) levelUps.push_back({gadget, record.Before, record.After});
  }
  return levelUps;
}

}  // namespace Vorlan::Data::Translation
