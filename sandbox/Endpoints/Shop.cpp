// The shop: the lineups of offers for diamonds with what each player has left of them, and buying one; the exchanges of gacha
// points and unit coins.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

/// The purchases a player has made of each offer.
Int Bought(Call& call, Int offerId) {
  const Row* bought = call.player.Notes("ShopPurchases").Find({{"ShopDiamondItemId", offerId}});
  // No row means that the player has not bought the offer yet.
  return bought ? bought->Number("Count") : 0;
}

// An offer with no readable start or end is open on that side, and the exact start and end moments
// still count as on sale.
bool IsOnSale(const Call& call, const Row& offer) {
  const auto start = DateTime::TryParse(offer.Text("StartDate"));
  const auto end = DateTime::TryParse(offer.Text("EndDate"));
  return (!start || *start <= call.now) && (!end || call.now <= *end);
}

// Builds the shop's view of one offer for this player, used by both the lineup and the answer to a
// purchase. With a limit of 3 and 1 bought, 2 remain; a limit of 0 or less means none, and the
// remaining count is then -1.
Row Record(Call& call, const Row& offer) {
  const Int offerId = offer.Number("ShopDiamondItemId");
  const Int most = offer.Number("PurchaseCountMax");
  Table pack;
  // Numbers the items of the pack from 1, in the order in which the offer lists them.
  Int line = 0;
  for (const Item& item : call.data.ReadItems(offer.Text("Pack")))
    pack.push_back(item.ToRow().Update({{"Id", ++line}, {"ShopPackGroupId", offerId}}));
  return offer
      .Only({"ShopDiamondItemId", "ShopLineupId", "Name", "Description", "ImageName", "CostAmount", "PurchaseCountMax",
             "IsCostPaid", "IsFeature", "StartDate", "EndDate"})
      .Update({{"Id", offerId},
               {"ShopItemId", offerId},
               {"ShopType", 0},
               {"ShopPackGroupId", offerId},
               {"PurchaseLimitType", most > 0 ? 1 : 0},
               {"PurchasedCount", Bought(call, offerId)},
               // An offer without a limit has no count to run out.
               {"RemainingPurchaseCount", most > 0 ? std::max<Int>(0, most - Bought(call, offerId)) : -1},
               {"ModalImageName", offer.Text("ImageName")},
               {"PageKey", ""},
               {"UnlockSettingId", 0},
               {"IsNew", 0},
               {"PackGroups", pack}});
}

Table OnSale(Call& call) {
  Table offers;
  for (const Row& offer : call.Dated(call.data["ShopOffers"])) {
    // Sold-out offers stay in the list with 0 remaining; only the dates remove one.
    if (IsOnSale(call, offer)) offers.push_back(Record(call, offer));
  }
  return offers;
}

// The three keys are always present. The season pass table starts empty here and is filled by the
// Shop/Lineup hook in SeasonPass.cpp.
Row ShopData(Table diamondItems) {
  return Row{{"ShopDiamondItem", diamondItems}, {"ShopStoreItem", Table{}}, {"ShopSeasonPassItem", Table{}}};
}

Json::Value Lineup(Call& call) { return ShopData(OnSale(call)); }

/// One offer at a time: the game buys a single one with each request.
Json::Value Purchase(Call& call) {
  const Table items = call.List("PurchaseItems", "Items", {"ShopItemId", "PurchaseCount"});
  Require(items.size() == 1 && items.front().Number("PurchaseCount") == 1, "one offer is bought at a time");
  const Int offerId = items.front().Number("ShopItemId");
  // The table is held in a local because offer points into it and is used until the last line of
  // the function.
  const Table offers = call.Dated(call.data["ShopOffers"]);
  const Row* offer = offers.Find({{"ShopDiamondItemId", offerId}});
  // The dates are checked again here, since an offer may have ended after the player loaded the
  // lineup.
  Require(offer && IsOnSale(call, *offer), "the offer is not on sale");
  const Int most = offer->Number("PurchaseCountMax");
  // A limit of 0 or less lets the offer be bought without end, the same rule that Record shows as
  // -1.
  Require(most <= 0 || Bought(call, offerId) < most, "the offer is sold out");
  const Int price = offer->Number("CostAmount");
  // IsCostPaid decides which kind of diamond is charged: 1 takes PaidDiamond, anything else
  // Diamond.
  Spend(call, {offer->Number("IsCostPaid") == 1 ? ItemType::PaidDiamond : ItemType::Diamond, price});
  Grant(call, call.data.ReadItems(offer->Text("Pack")));
  // The first purchase creates the row at 0 before adding 1. It must come before the Record call
  // below, which reads the count, so that the answer already includes this purchase.
  call.player.Notes("ShopPurchases").FindOrAdd({{"ShopDiamondItemId", offerId}}, {{"Count", 0}}).Add("Count", 1);
  return ShopData({Record(call, *offer)});
}

/// The exchanges a player has made of each exchange offer.
Int Exchanged(Call& call, Int offerId) {
  const Row* made = call.player.Notes("Exchanges").Find({{"ExchangeItemId", offerId}});
  return made ? made->Number("Count") : 0;
}

Row ExchangeRecord(Call& call, const Row& lineup) {
  const Int lineupId = lineup.Number("ExchangeLineupId");
  // Kind 1 is a unit coin lineup and any other value a gacha point lineup; this choice also
  // decides under which key the lineup's id is sent.
  const bool isCoin = lineup.Number("Kind") == 1;
  Table offers;
  for (const Row& offer : call.data["ExchangeOffers"]) {
    if (offer.Number("ExchangeLineupId") != lineupId) continue;
    const Int offerId = offer.Number("ExchangeItemId");
    const Int most = offer.Number("PurchaseCountMax");
    const std::vector<Item> items = call.data.ReadItems(offer.Text("Item"));
    // The offer is sent as the fields of its item with price and counts added, so there must be
    // exactly one.
    Require(items.size() == 1, "an exchange offer gives one item");
    offers.push_back(items.front().ToRow().Update(
        {{"Id", offerId},
         {"CostAmount", offer.Number("CostAmount")},
         {"PurchasedCount", Exchanged(call, offerId)},
         {"PurchaseCountMax", most},
         {"RemainingPurchaseCount", most > 0 ? std::max<Int>(0, most - Exchanged(call, offerId)) : -1}}));
  }
  return Row{{"Id", lineupId},
             {isCoin ? "ExchangeUnitCoinLineupId" : "ExchangeGachaPointLineupId", lineupId},
             {"Name", lineup.Text("Name")},
             {"GachaPointId", lineup.Number("GachaPointId")},
             {"ExchangeType", lineup.Number("Kind")},
             {"StartDate", "0000-00-00 00:00:00"},
             {"EndDate", lineup.Text("EndDate")},
             {"ExchangeItem", offers}};
}

/// The open lineups, or only the one named.
Row ExchangeData(Call& call, std::optional<Int> onlyLineup) {
  Table gachaPoints;
  Table unitCoins;
  // Drops lineups that have ended and, if one is named, all the others. An end that does not parse
  // never closes a lineup.
  for (const Row& lineup : call.Dated(call.data["ExchangeLineups"])) {
    const auto end = DateTime::TryParse(lineup.Text("EndDate"));
    const Int kind = lineup.Number("Kind");
    if ((end && *end < call.now) || (onlyLineup && lineup.Number("ExchangeLineupId") != *onlyLineup)) continue;
    (kind == 1 ? unitCoins : gachaPoints).push_back(ExchangeRecord(call, lineup));
  }
  return Row{{"ExchangeGachaPointLineup", gachaPoints}, {"ExchangeUnitCoinLineup", unitCoins}};
}

Json::Value ExchangeLineup(Call& call) { return ExchangeData(call, std::nullopt); }

/// One offer of one lineup of the kind, any number of times that the limit and the points allow. The answer holds that
/// lineup alone.
Json::Value Exchange(Call& call, Int kind) {
  // Shared by both exchange requests; kind says which currency the caller's path stands for.
  const Int lineupId = call.Number("LineupId");
  const Table items = call.List("PurchaseItems", "Items", {"ExchangeItemId", "PurchaseCount"});
  Require(items.size() == 1, "one offer is exchanged at a time");
  const Int offerId = items.front().Number("ExchangeItemId");
  const Int count = items.front().Number("PurchaseCount");
  // Must hold before the price is worked out, as a count of 0 or less would give a price of 0 or
  // less.
  Require(count >= 1, "at least one is exchanged");
  const Table lineups = call.Dated(call.data["ExchangeLineups"]);
  const Row* lineup = lineups.Find({{"ExchangeLineupId", lineupId}});
  // Comparing the kind keeps a gacha point request from reaching a unit coin lineup, and the other
  // way round.
  Require(lineup && lineup->Number("Kind") == kind, "no such lineup");
  const auto end = DateTime::TryParse(lineup->Text("EndDate"));
  Require(!end || call.now <= *end, "the lineup has closed");
  // Both ids are matched, so an offer cannot be taken through a lineup that it does not belong to.
  const Row* offer = call.data["ExchangeOffers"].Find({{"ExchangeItemId", offerId}, {"ExchangeLineupId", lineupId}});
  Require(offer != nullptr, "no such offer in the lineup");
  const Int most = offer->Number("PurchaseCountMax");
  // The whole count must fit: with a limit of 5 and 3 made, 2 more pass and 3 more are refused,
  // not cut down to 2.
  Require(most <= 0 || Exchanged(call, offerId) + count <= most, "the offer is sold out");
  const Int price = offer->Number("CostAmount") * count;
  // Gacha points are kept apart by id, so the lineup's GachaPointId goes with the price; unit
  // coins need no id.
  Spend(call, kind == 1 ? Item{ItemType::UnitCoin, price} : Item{ItemType::GachaPoint, price, lineup->Number("GachaPointId")});
  // The items are read into an own list, so their amounts can be multiplied: an offer of 10 taken
  // 3 times gives 30.
  std::vector<Item> given = call.data.ReadItems(offer->Text("Item"));
  for (Item& item : given) item.amount *= count;
  Grant(call, given);
  call.player.Notes("Exchanges").FindOrAdd({{"ExchangeItemId", offerId}}, {{"Count", 0}}).Add("Count", count);
  // Built after the count is raised, so the remaining numbers in the answer include this exchange.
  return ExchangeData(call, lineupId);
}

// The 0 and 1 passed here and below are the Kind values of the lineups that each path may use.
Json::Value GachaPointExchange(Call& call) { return Exchange(call, 0); }
Json::Value UnitCoinExchange(Call& call) { return Exchange(call, 1); }

const Endpoint Endpoints[] = {{Method::Get, "Shop/Lineup", Lineup},
                              {Method::Post, "Shop/Diamond/Purchase", Purchase},
                              {Method::Get, "Exchange/Lineup", ExchangeLineup},
                              {Method::Post, "Exchange/GachaPoint/Purchase", GachaPointExchange},
                              {Method::Post, "Exchange/UnitCoin/Purchase", UnitCoinExchange}};

}  // namespace
}  // namespace Vorlan::Sandbox
