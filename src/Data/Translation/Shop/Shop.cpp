/*
 * Turns shop answers and master lineups into tabs, catalogue entries and exchange shops. Catalogue
 * entries are built in layers: the shared fields first, then the cost in diamonds or the store
 * price, and a season pass is a store entry with more added. Later layers overwrite what earlier
 * ones set, so their order matters. Granted items of the catalogue and the exchange go through the
 * same translation, which yields nothing for an item it cannot resolve. The register of seen
 * entries decides what is marked as new, except for an entry that was just bought.
 */
#include "Data/Translation/Shop/Shop.h"

#include <algorithm>

#include "Core/Log.h"
#include "Data/Translation/Answers.h"
#include "Data/Translation/Gadget.h"
#include "Data/Translation/Rows.h"
#include "Data/Translation/Shop/SeasonPass.h"
#include "Data/Translation/Unit/Unit.h"

namespace Vorlan::Data::Translation {

namespace Response = Api::Response;
using ItemModel::ItemType;
using ShopModel::ExchangeShopTabType;
using ShopModel::ShopItem;

namespace {

/// Season passes are marked as seen under this lineup, whichever they are sold in.
constexpr int SeasonPassLineupId = 5;

}  // namespace

std::vector<ShopModel::ShopTab> Shop::TranslateShopTabs() const {
  // The sort is stable, so lineups of equal priority keep their order from the master list.
  auto rows = from_.lineups.GetList();
  std::ranges::stable_sort(rows, std::ranges::greater(), &Master::ShopLineupRow::Priority);
  return TranslateAll(rows, [](const auto& row) {
    // The shop has cells of two sizes, and a size below them takes the small ones; one past them had no cells, and its offers
    // would not show at all, nor would the words for an empty lineup.
    auto size = ShopModel::ShopItemSize{row->ItemSizeType};
    if (size > ShopModel::ShopItemSize::Default) {
      Log::Warning("The shop lineup {} has cells of an unknown size {}: it shows the default ones.", row->ShopLineupId,
                   row->ItemSizeType);
      size = ShopModel::ShopItemSize::Default;
    }
    return ShopModel::ShopTab{row->ShopLineupId, row->Name, row->ImageName, size};
  });
}

// No value tells the caller to leave the record out. Unit and SubSkill are filled only for the
// item types that need them and otherwise keep their defaults.
std::optional<ShopModel::ShopPackItem> Shop::TranslateShopPackItem(const Response::ItemAmount& record) const {
  ShopModel::ShopPackItem granted{.Reward = RewardOf(from_.rewards, record)};
  if (!granted.Reward.Item) return std::nullopt;
  const ItemType type{record.ItemType};
  // The unit types form one unbroken range, and the distance from its start is handed on:
  // ItemType::Unit itself gives 0 and the type after it 1. A new type placed inside the range
  // would shift these numbers.
  if (type >= ItemType::Unit && type <= ItemType::MaxRarityUnit)
    granted.Unit = from_.units.TranslateFreshUnit(record.ItemId, record.ItemType - ToNumber(ItemType::Unit));
  if (type == ItemType::GadgetSubSkill) granted.SubSkill = from_.gadgets.TranslateGadgetSubSkill(static_cast<int>(record.ItemId));
  return granted;
}

// The template can be defined here and not in the header because it is private and used only in
// this file. The result can be shorter than the input, so positions in the two do not correspond.
template <class Record>
std::vector<ShopModel::ShopPackItem> Shop::TranslatePack(const std::vector<Record>& records) const {
  return TranslateEach(records, [this](const Record& record) { return TranslateShopPackItem(record); });
}

// Each of the three lists is optional, and a missing one adds nothing, just like an empty one. The
// order of the blocks is the order of the entries in the result.
ShopModel::Shops Shop::TranslateShops(const Response::ShopData& data) const {
  ShopModel::Shops shops;
  const auto add = [&shops](ShopItem item) { shops.ShopItems.push_back(std::make_shared<ShopItem>(std::move(item))); };
  if (data.ShopDiamondItem) {
    for (const auto& offer : *data.ShopDiamondItem) add(TranslateDiamondShopItem(offer));
  }
  if (data.ShopStoreItem) {
    for (const auto& offer : *data.ShopStoreItem) add(TranslateStoreShopItem(offer));
  }
  if (data.ShopSeasonPassItem) {
    for (const auto& offer : *data.ShopSeasonPassItem) add(TranslateSeasonPassShopItem(offer));
  }
  return shops;
}

// The answer to a purchase has the same shape as the catalogue, but only its first diamond entry
// is read. The mark for new is then replaced by the answer's own flag, since the translation has
// set it from the register of seen entries.
ShopItem Shop::TranslateShopItem(const Response::ShopData& data) const {
  if (!data.ShopDiamondItem || data.ShopDiamondItem->empty()) Fail("The answer to a purchase names no entry.");
  const auto& bought = data.ShopDiamondItem->front();
  ShopItem item = TranslateDiamondShopItem(bought);
  item.IsNew = bought.IsNew == 1;
  return item;
}

// The shop item id comes as a separate argument because diamond and store offers keep it in
// different fields. Seen entries are registered by lineup and item id together, so both are needed
// to tell whether this one is new.
ShopItem Shop::TranslateOffer(const Response::ShopDiamondItem& offer, int shopItemId) const {
  return {.Id = offer.Id,
          .ShopItemId = shopItemId,
          .LineupId = offer.ShopLineupId,
          .Name = offer.Name,
          .Description = offer.Description,
          .ImageName = offer.ImageName,
          .ModalImageName = offer.ModalImageName,
          .PurchasedCount = offer.PurchasedCount,
          .PurchaseCountMax = offer.PurchaseCountMax,
          .RemainingPurchaseCount = offer.RemainingPurchaseCount,
          .IsFeature = offer.IsFeature == 1,
          .IsNew = !from_.seen.IsRegisteredUserShopLineup(offer.ShopLineupId, shopItemId),
          .PageKey = offer.PageKey,
          .EndDate = DateTime::TryParse(offer.EndDate),
          .ShopPackItems = TranslatePack(offer.PackGroups)};
}

// IsCostDiamond is set only on this path; store offers leave it at its default and carry a Price
// instead.
ShopItem Shop::TranslateDiamondShopItem(const Response::ShopDiamondItem& offer) const {
  ShopItem item = TranslateOffer(offer, offer.ShopDiamondItemId);
  item.IsCostDiamond = true;
  item.IsCostPaid = offer.IsCostPaid == 1;
  item.CostAmount = offer.CostAmount;
  return item;
}

// Store and season pass offers both come through here, so a field added here reaches both. A
// UsefulPassId of 0 means that the offer holds no such pass.
ShopItem Shop::TranslateStoreShopItem(const Response::ShopStoreItem& offer) const {
  ShopItem item = TranslateOffer(offer, offer.ShopStoreItemId);
  item.Price = offer.Price;
  item.IsSeasonPass = offer.IsSeasonPass == 1;
  item.IsUsefulPass = offer.UsefulPassId != 0;
  item.StringKey = offer.StringKey;
  item.RemainingDay = offer.RemainingDay;
  item.IsEffect = offer.IsEffect == 1;
  item.ExpiresDate = DateTime::TryParse(offer.ExpiresDate);
  // Diamonds that come with the offer are written as ordinary item records, so that they take the
  // same path as the rest of the pack. An amount of 0 makes no line.
  std::vector<Response::ItemAmount> diamonds;
  if (offer.PaidDiamond > 0) diamonds.push_back({ToNumber(ItemType::PaidDiamond), 1, offer.PaidDiamond});
  if (offer.FreeDiamond > 0) diamonds.push_back({ToNumber(ItemType::Diamond), 1, offer.FreeDiamond});
  const auto lines = TranslatePack(diamonds);
  // The diamonds go in front of the pack, paid before free: 100 paid, 20 free and one other item
  // are listed in just that order.
  item.ShopPackItems.insert(item.ShopPackItems.begin(), lines.begin(), lines.end());
  return item;
}

ShopItem Shop::TranslateSeasonPassShopItem(const Response::ShopSeasonPassItem& offer) const {
  ShopItem item = TranslateStoreShopItem(offer);
  // The store translation has looked this up under the offer's own lineup. Season passes are
  // registered under a fixed one, so the result must be replaced, or a pass already seen could
  // show as new.
  item.IsNew = !from_.seen.IsRegisteredUserShopLineup(SeasonPassLineupId, item.ShopItemId);
  // The rewards of both tracks stay in lists of their own and are not mixed into ShopPackItems.
  item.SeasonPassItems = TranslatePack(offer.NormalReward);
  item.SeasonPassPaidItems = TranslatePack(offer.PaidReward);
  item.PassText = SeasonPass::Describe(offer.SeasonPassDetail, from_.strings.GetString(offer.StringKey));
  return item;
}

// Both kinds of lineup share one translation and differ in the field with their id and in the tab,
// which are passed along for that reason.
ShopModel::ExchangeShops Shop::TranslateExchangeShops(const Response::ExchangeData& data) const {
  return {TranslateAll(data.ExchangeGachaPointLineup,
                       [this](const auto& lineup) {
                         return TranslateExchangeShop(lineup, lineup.ExchangeGachaPointLineupId, ExchangeShopTabType::GachaPoint);
                       }),
          TranslateAll(data.ExchangeUnitCoinLineup, [this](const auto& lineup) {
            return TranslateExchangeShop(lineup, lineup.ExchangeUnitCoinLineupId, ExchangeShopTabType::UnitCoin);
          })};
}

// The tab decides three things that must agree: the type of the points, the register of seen
// offers and the balance shown.
ShopModel::ExchangeShop Shop::TranslateExchangeShop(const Response::ExchangeLineup& lineup, int lineupId,
                                                    ExchangeShopTabType tab) const {
  const bool isCoin = tab == ExchangeShopTabType::UnitCoin;
  const ItemType pointType = isCoin ? ItemType::UnitCoin : ItemType::GachaPoint;
  const auto translateOffer = [&](const Response::ExchangeItem& offer) -> ShopModel::ExchangeShopItemPtr {
    const auto granted = TranslateShopPackItem(offer);
    // A null offer is how an unresolved item is reported to TranslateEach, so the lineup is shown
    // without it.
    if (!granted) return nullptr;
    // Coin and gacha point offers have separate registers, so an offer id of one tab says nothing
    // about the same id in the other.
    const bool isSeen =
        isCoin ? from_.seen.IsRegisteredUserUnitCoinLineup(offer.Id) : from_.seen.IsRegisteredUserGachaPointLineup(offer.Id);
    return std::make_shared<ShopModel::ExchangeShopItem>(
        ShopModel::ExchangeShopItem{.Id = offer.Id,
                                    .ShopLineupId = lineupId,
                                    .Unit = granted->Unit,
                                    .GadgetSubSkill = granted->SubSkill,
                                    .Item = granted->Reward.Item,
                                    .PointType = pointType,
                                    .GachaPointId = lineup.GachaPointId,
                                    .Amount = offer.Amount,
                                    .CostAmount = offer.CostAmount,
                                    .PurchasedCount = offer.PurchasedCount,
                                    .PurchaseCountMax = offer.PurchaseCountMax,
                                    .RemainingPurchaseCount = offer.RemainingPurchaseCount,
                                    .IsNew = !isSeen});
  };
  // Unit coins have a single balance, while gacha points are looked up by the id of the lineup's
  // own kind of point.
  return {.LineupId = lineupId,
          .ShopName = lineup.Name,
          .TabType = tab,
          .PointType = pointType,
          .PointAmount = isCoin ? from_.wallet.UnitCoin.Value() : from_.wallet.GetGachaPoint(lineup.GachaPointId),
          .ShopItems = TranslateEach(lineup.ExchangeItem, translateOffer),
          .EndDate = DateTime::TryParse(lineup.EndDate)};
}

}  // namespace Vorlan::Data::Translation
