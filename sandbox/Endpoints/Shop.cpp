// The shop: the lineups of offers for diamonds with what each player has left of them, and buying one.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"

namespace Vorlan::Sandbox {
namespace {

/// The purchases a player has made of each offer.
Int Bought(Call& call, Int offerId) {
  const Row* bought = call.player.Notes("ShopPurchases").Find({{"ShopDiamondItemId", offerId}});
  return bought ? bought->Number("Count") : 0;
}

bool IsOnSale(const Call& call, const Row& offer) {
  const auto start = DateTime::TryParse(offer.Text("StartDate"));
  const auto end = DateTime::TryParse(offer.Text("EndDate"));
  return (!start || *start <= call.now) && (!end || call.now <= *end);
}

Row Record(Call& call, const Row& offer) {
  const Int offerId = offer.Number("ShopDiamondItemId");
  const Int most = offer.Number("PurchaseCountMax");
  Table pack;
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
    if (IsOnSale(call, offer)) offers.push_back(Record(call, offer));
  }
  return offers;
}

Row ShopData(Table diamondItems) {
  return Row{{"ShopDiamondItem", diamondItems}, {"ShopStoreItem", Table{}}, {"ShopSeasonPassItem", Table{}}};
}

Json::Value Lineup(Call& call) { return ShopData(OnSale(call)); }

/// One offer at a time: the game buys a single one with each request.
Json::Value Purchase(Call& call) {
  const Table items = call.List("PurchaseItems", "Items", {"ShopItemId", "PurchaseCount"});
  Require(items.size() == 1 && items.front().Number("PurchaseCount") == 1, "one offer is bought at a time");
  const Int offerId = items.front().Number("ShopItemId");
  const Table offers = call.Dated(call.data["ShopOffers"]);
  const Row* offer = offers.Find({{"ShopDiamondItemId", offerId}});
  Require(offer && IsOnSale(call, *offer), "the offer is not on sale");
  const Int most = offer->Number("PurchaseCountMax");
  Require(most <= 0 || Bought(call, offerId) < most, "the offer is sold out");
  const Int price = offer->Number("CostAmount");
  Spend(call, {offer->Number("IsCostPaid") == 1 ? ItemType::PaidDiamond : ItemType::Diamond, price});
  Grant(call, call.data.ReadItems(offer->Text("Pack")));
  call.player.Notes("ShopPurchases").FindOrAdd({{"ShopDiamondItemId", offerId}}, {{"Count", 0}}).Add("Count", 1);
  return ShopData({Record(call, *offer)});
}

/// The exchange has no lineups in the sample game.
Json::Value ExchangeLineup(Call&) { return Row{{"ExchangeGachaPointLineup", Table{}}, {"ExchangeUnitCoinLineup", Table{}}}; }

const Endpoint Endpoints[] = {{Method::Get, "Shop/Lineup", Lineup},
                              {Method::Post, "Shop/Diamond/Purchase", Purchase},
                              {Method::Get, "Exchange/Lineup", ExchangeLineup}};

}  // namespace
}  // namespace Vorlan::Sandbox
