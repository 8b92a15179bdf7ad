/*
 * Turns the server's answers about gacha lineups, wish lists and rolls into models for display,
 * filling in names, heroes, items and balances from master data and the player's stores. A roll
 * result builds on the rest: it translates the draws, then the lineup that came with the answer,
 * then looks up the price paid among that lineup's costs. Draws and wishes that cannot be resolved
 * drop out of their lists instead of failing the whole answer. Wallet and tickets are read at the
 * time of the call and not changed.
 */
#include "Data/Translation/Shop/Gacha.h"

#include <algorithm>

#include "Data/Translation/Answers.h"
#include "Data/Translation/Item/Item.h"
#include "Data/Translation/Rows.h"
#include "Data/Translation/Unit/ShowUnit.h"
#include "Data/Translation/Unit/Unit.h"
#include "Domain/Item/Model/CharacterItems.h"

namespace Vorlan::Data::Translation {

namespace Response = Api::Response;
using ItemModel::CostType;
using ItemModel::ItemType;

namespace {

/// Heroes of this rarity can be wished for, and have a summon line.
constexpr int TopSummonRarity = 5;

// Relies on the order of ItemType: Unit and the values after it count as heroes, those before it
// as plain items.
bool IsHero(const Response::GachaRollResult& drawn) { return ItemType{drawn.ItemType} >= ItemType::Unit; }

}  // namespace

// A point id of 0 means that the lineup has no points, so the table is not asked and the name
// stays empty. The lineup's picture is that of its first feature. The wish shows what is left
// before the maximum: with 3 allowed and 1 set, 2 remain.
GachaModel::GachaInfo Gacha::TranslateGachaInfo(const Response::GachaLineup& lineup) const {
  const auto point = lineup.GachaPointId != 0 ? from_.points.GetData(lineup.GachaPointId) : nullptr;
  return {.LineUpId = lineup.GachaLineupId,
          .Name = lineup.Name,
          .GachaFeatures = TranslateAll(lineup.GachaFeatures, [this](const auto& record) { return TranslateFeature(record); }),
          .FeatureImageName = lineup.GachaFeatures.empty() ? "" : lineup.GachaFeatures.front().FeatureImageName,
          .IsGachaPoint = lineup.IsGachaPoint == 1,
          .GachaPoint = lineup.CurrentGachaPoint,
          .GachaPointName = point ? point->Name : "",
          .GachaCosts = TranslateAll(lineup.GachaSettings, [this](const auto& setting) { return TranslateGachaCost(setting); }),
          .BannerInfo = {lineup.GachaLineupId, lineup.BannerImageName, DateTime::TryParse(lineup.EndDate),
                         !from_.seen.IsRegisteredUserGacha(lineup.GachaLineupId)},
          .WishUnit = {lineup.IsWish == 1, TranslateUnit(lineup.WishUnitId), lineup.WishSetMaxCount - lineup.WishSetCount,
                       lineup.WishSetMaxCount},
          .StartDate = lineup.StartDate,
          .EndDate = lineup.EndDate};
}

GachaModel::GachaFeature Gacha::TranslateFeature(const Response::GachaFeature& record) const {
  GachaModel::GachaFeature feature{.Description = record.Description};
  if (record.FeatureUnitId != 0) feature.Unit = from_.units.TranslateRewardUnitStatus(record.FeatureUnitId);
  // Without a hero the feature keeps its description alone; colour and movie both hang on the unit
  // id.
  if (!feature.Unit) return feature;
  feature.UnitId = record.FeatureUnitId;
  // White stands in for a colour code that cannot be read. Without a row the model's own default
  // stays.
  if (const auto row = from_.showUnit.GetData(feature.UnitId))
    feature.BandColor = Color::ParseHtml(row->ColorCode).value_or(Color::White());
  if (const auto movies = from_.movies.GetDatas(feature.UnitId); !movies.Titles.empty()) {
    feature.MoviesTitle = movies.Titles.front();
    feature.MoviesUrl = movies.Urls.front();
  }
  return feature;
}

GachaModel::GachaCost Gacha::TranslateGachaCost(const Response::GachaSetting& setting) const {
  GachaModel::GachaCost cost{.GachaSettingId = setting.GachaSettingId,
                             .GachaLineupId = setting.GachaLineupId,
                             .CostType = CostType{setting.CostType},
                             .GachaTicketId = setting.CostGachaTicketId,
                             .Amount = setting.CostAmount,
                             .OutPerRoll = setting.OutPerRoll,
                             .RollCountLimit = setting.RollCountLimit,
                             .DailyRollCountLimit = setting.DailyRollCountLimit,
                             .RemainingRollCount = setting.RemainingRollCount};
  // The item supplies the picture and name of the price. Both diamond types use the fixed id 1,
  // while a ticket is looked up by its own id; for other cost types the item stays unset.
  if (cost.CostType == CostType::Diamond) cost.Item = from_.items.TranslateItem(ItemType::Diamond, 1);
  if (cost.CostType == CostType::PaidDiamond) cost.Item = from_.items.TranslateItem(ItemType::PaidDiamond, 1);
  if (cost.CostType == CostType::GachaTicket) cost.Item = from_.items.TranslateItem(ItemType::GachaTicket, cost.GachaTicketId);
  return cost;
}

// The balance matches what the price may draw on: a paid-diamond price counts the paid ones alone,
// a diamond price the total. Types without a balance here report 1.
GachaModel::UserGachaCost Gacha::TranslateUserGachaCost(const GachaModel::GachaCost& cost) const {
  switch (cost.CostType) {
    case CostType::GachaTicket:
      return {cost.CostType, cost.GachaTicketId, OwnedAmount(from_.tickets, cost.GachaTicketId)};
    case CostType::PaidDiamond:
      return {cost.CostType, 0, from_.wallet.PaidDiamond.Value()};
    case CostType::Diamond:
      return {cost.CostType, 0, from_.wallet.GetTotalDiamond()};
    default:
      return {cost.CostType, 0, 1};
  }
}

// Ids below 1 give null, which TranslateEach then leaves out of a wish list. Heroes are shown at
// the top summon rarity.
UnitModel::UnitPtr Gacha::TranslateUnit(std::int64_t unitId) const {
  return unitId >= 1 ? from_.units.TranslateFreshUnit(unitId, TopSummonRarity) : nullptr;
}

GachaModel::WishList Gacha::TranslateWishList(int lineupId, const Response::GachaWishListData& data) const {
  return {lineupId, data.WishUnitId,
          TranslateEach(data.WishLineup, [this](std::int64_t unitId) { return TranslateUnit(unitId); })};
}

GachaModel::GachaResult Gacha::TranslateGachaResult(const Response::GachaRollData& data, int gachaSettingId,
                                                    std::int64_t wishUnitId) const {
  // The roll has been paid for, so it is shown even when the answer lacks its lineup.
  GachaModel::GachaResult result{
      .GachaItems = TranslateEach(data.GachaRollResults, [this](const auto& drawn) { return TranslateGachaItem(drawn); }),
      .UnitRarityGeneralItemAmount = data.UnitCoinAmount,
      .GachaInfo = TranslateGachaInfo(data.GachaLineup.value_or(Response::GachaLineup())),
      .WishUnitId = wishUnitId};
  for (const auto& record : data.UnitRarityItemAmounts) {
    // Heroes whose stones did not grow are passed over: 40 to 40 gives no gauge, 40 to 45 does.
    if (record.Before >= record.After) continue;
    if (auto amount = TranslateUnitRarityItemAmount(record, data.GachaRollResults))
      result.UnitRarityItemAmounts.push_back(*std::move(amount));
  }
  const auto& costs = result.GachaInfo.GachaCosts;
  // The search runs over the lineup just translated. When the answer brought no lineup, there are
  // no costs to find, and both cost fields keep their defaults.
  if (const auto used = std::ranges::find(costs, gachaSettingId, &GachaModel::GachaCost::GachaSettingId); used != costs.end()) {
    result.GachaCost = *used;
    // The balance is the one in the stores now, so it shows the roll's price as deducted only if
    // the stores were updated before this call.
    result.UserGachaCost = TranslateUserGachaCost(*used);
  }
  return result;
}

// For a hero, ItemId is a unit id; for anything else it is an item id within its type. Either way
// an id that resolves to nothing gives nullopt, and the draw is left out.
std::optional<GachaModel::GachaItem> Gacha::TranslateGachaItem(const Response::GachaRollResult& drawn) const {
  GachaModel::GachaItem entry{.ItemType = ItemType{drawn.ItemType},
                              .ItemAmount = drawn.Amount,
                              .BeforeRarityItemAmount = drawn.BeforeRarityItem,
                              .AfterRarityItemAmount = drawn.AfterRarityItem,
                              .AddUnitCoin = drawn.AddUnitCoin,
                              .IsNew = drawn.IsNew == 1};
  if (!IsHero(drawn)) {
    entry.Item = from_.items.TranslateItem(drawn.ItemType, drawn.ItemId);
    return entry.Item ? std::optional(entry) : std::nullopt;
  }
  entry.Unit = from_.units.TranslateFreshUnit(drawn.ItemId, drawn.Rarity);
  if (!entry.Unit) return std::nullopt;
  const auto& profile = entry.Unit->Profile();
  entry.AwakeStoneItem =
      std::make_shared<ItemModel::UnitAwakeStoneItem>(profile.UnitID, profile.SummaryDetailName(), profile.ResourceId);
  // The line is looked up for top-rarity draws alone; other heroes, and those without a text row,
  // keep the default.
  if (const auto line = drawn.Rarity == TopSummonRarity ? from_.lines.GetData(drawn.ItemId) : nullptr)
    entry.UnitRaritySerifText = line->Text;
  return entry;
}

std::optional<GachaModel::UnitRarityItemAmount> Gacha::TranslateUnitRarityItemAmount(
    const Response::UnitRarityItemAmount& record, std::span<const Response::GachaRollResult> drawn) const {
  // The awakening of a hero that the master data does not show would have no picture, as its draws have none.
  const auto row = from_.showUnit.GetData(record.UnitId);
  if (!row) return std::nullopt;
  // The gauge of a hero who is new with this roll starts from the stones that the first copy brought.
  const auto first = std::ranges::find_if(
      drawn, [&](const auto& entry) { return entry.IsNew == 1 && IsHero(entry) && entry.ItemId == record.UnitId; });
  // Only the gauge start changes, not the reported count. If a record runs from 0 to 40 and the
  // new hero's first copy left 10 stones, the gauge runs from 10 to 40 while Before stays 0.
  const auto [beforeLevel, beforeRate] = Awakening(first == drawn.end() ? record.Before : first->AfterRarityItem);
  const auto [afterLevel, afterRate] = Awakening(record.After);
  return GachaModel::UnitRarityItemAmount{record.UnitId, record.Before, record.After, beforeLevel,
                                          afterLevel,    beforeRate,    afterRate,    fmt::to_string(row->ResourceId)};
}

// Climbs the rarity rows as long as the stones cover the next total, so the table must be in
// ascending order of totals. With rarity 2 at 30 and rarity 3 at 80, 50 stones pass the first row
// and have 20 of the next 50, giving level 2 and 0.4. Exactly 80 reaches level 3.
std::pair<int, float> Gacha::Awakening(int stones) const {
  Master::UnitRaritySettingRow reached{.Rarity = 1};
  for (const auto& next : from_.raritySettings.GetList()) {
    const int span = next->TotalRarityItemAmount - reached.TotalRarityItemAmount;
    const int gained = stones - reached.TotalRarityItemAmount;
    // A positive gain below the span implies a positive span, so the division never meets 0. Zero
    // or negative gains give progress 0.
    if (gained < span) return {reached.Rarity, gained > 0 ? static_cast<float>(gained) / static_cast<float>(span) : 0};
    reached = *next;
  }
  // Past the last row there is no next level, and the gauge is shown full.
  return {reached.Rarity, 1};
}

}  // namespace Vorlan::Data::Translation
