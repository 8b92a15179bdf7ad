/*
 * Purchases run through the fixture's API helpers, and the tests compare the answer's code, its
 * remaining counts and the player's balance. Both fixtures pair a builder for the request's fields
 * with a reader that fetches the user anew, so a balance shows what the server kept rather than
 * what a purchase's answer says. Some refusals come after a successful purchase and rely on the
 * stock it left, so their order matters.
 */
#include "Data/Api/Response/ShopResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

class Shop : public ApiFixture {
 protected:
  // The list of items travels as JSON text within a single field, and the doubled braces are fmt's
  // escape for literal ones. Buy(101) gives {"Items":[{"ShopItemId":101,"PurchaseCount":1}]}.
  static Row Buy(Int offerId, Int count = 1) {
    return {{"PurchaseItems", fmt::format(R"({{"Items":[{{"ShopItemId":{},"PurchaseCount":{}}}]}})", offerId, count)}};
  }
  // The balance lies under the same key twice, as in user["Diamond"]["Diamond"].
  Int Diamonds(const char* store) {
    const Json::Value user = User();
    return user[store][store].AsInt();
  }
};

TEST_F(Shop, AnOfferIsPaidOnceForEachPurchaseUntilItIsSoldOut) {
  const Int free = Diamonds("Diamond");
  const Json::Value bought = Answer<ShopDiamondPurchaseApiResponse>("Shop/Diamond/Purchase", Buy(101))["Result"];
  EXPECT_EQ(bought["ShopDiamondItem"].AsArray().at(0)["RemainingPurchaseCount"].AsInt(), 0);
  EXPECT_EQ(Diamonds("Diamond"), free - 300);
  // The first purchase left 0 of this offer, so the second is refused and the balance stays at
  // free - 300 instead of falling to free - 600.
  EXPECT_EQ(CodeOf("Shop/Diamond/Purchase", Buy(101)), Code::ParamIllegal);
  EXPECT_EQ(Diamonds("Diamond"), free - 300);
  // An offer without a limit never runs out.
  const Json::Value unlimited = Answer<ShopDiamondPurchaseApiResponse>("Shop/Diamond/Purchase", Buy(102))["Result"];
  EXPECT_EQ(unlimited["ShopDiamondItem"].AsArray().at(0)["RemainingPurchaseCount"].AsInt(), -1);
}

TEST_F(Shop, APaidOnlyOfferTakesOnlyPaidDiamondsAndRefusesWhatTheScreenWouldNotSend) {
  const Int free = Diamonds("Diamond");
  const Int paid = Diamonds("PaidDiamond");
  Answer<ShopDiamondPurchaseApiResponse>("Shop/Diamond/Purchase", Buy(103));
  EXPECT_EQ(Diamonds("Diamond"), free);
  EXPECT_EQ(Diamonds("PaidDiamond"), paid - 1000);
  // Offer 102 has no limit, so the first case is refused for its count of two and not for want of
  // stock.
  const std::pair<const char*, Row> cases[] = {
      {"two at once", Buy(102, 2)},
      {"no such offer", Buy(999)},
      {"not a list", {{"PurchaseItems", "102"}}},
  };
  for (const auto& [why, fields] : cases) EXPECT_EQ(CodeOf("Shop/Diamond/Purchase", fields), Code::ParamIllegal) << why;
  EXPECT_EQ(Diamonds("Diamond"), free);
}

class Exchange : public ApiFixture {
 protected:
  static Row Order(Int lineupId, Int offerId, Int count) {
    return {{"LineupId", lineupId},
            {"PurchaseItems", fmt::format(R"({{"Items":[{{"ExchangeItemId":{},"PurchaseCount":{}}}]}})", offerId, count)}};
  }
  Int UnitCoins() { return User()["UnitCoin"]["Amount"].AsInt(); }
};

TEST_F(Exchange, OffersAreExchangedForTheirLineupsPointsWithinTheirLimitsAndTheAnswerHoldsThatLineup) {
  const Json::Value lineups = Answer<ExchangeLineupApiResponse>("Exchange/Lineup", {})["Result"];
  ASSERT_EQ(lineups["ExchangeGachaPointLineup"].AsArray().size(), 1U);
  ASSERT_EQ(lineups["ExchangeUnitCoinLineup"].AsArray().size(), 2U);
  const Int coins = UnitCoins();
  ASSERT_GE(coins, 60) << "the sample player starts with unit coins";

  // Two at 30 coins each cost 60, and the 3 that remain mean that 5 could be had before.
  const Json::Value made = Answer<ExchangeUnitCoinApiResponse>("Exchange/UnitCoin/Purchase", Order(22, 2201, 2))["Result"];
  const auto& answered = made["ExchangeUnitCoinLineup"].AsArray();
  ASSERT_EQ(answered.size(), 1U);
  EXPECT_EQ(answered.at(0)["Id"].AsInt(), 22);
  EXPECT_EQ(answered.at(0)["ExchangeItem"].AsArray().at(0)["RemainingPurchaseCount"].AsInt(), 3);
  EXPECT_EQ(UnitCoins(), coins - 60);

  // With 3 left, an order for 4 is one too many. The last case names an offer not bought so far,
  // so that its count of zero is what gets it refused.
  const std::pair<const char*, Row> refused[] = {
      {"beyond the limit", Order(22, 2201, 4)},
      {"an offer of another lineup", Order(22, 2102, 1)},
      {"a gacha-point lineup", Order(1, 1002, 1)},
      {"none at all", Order(22, 2202, 0)},
  };
  for (const auto& [why, fields] : refused) EXPECT_EQ(CodeOf("Exchange/UnitCoin/Purchase", fields), Code::ParamIllegal) << why;
  EXPECT_EQ(UnitCoins(), coins - 60) << "a refused exchange takes nothing";
  // This order goes to the endpoint of its own kind of lineup, unlike the gacha-point case above,
  // so the missing points are what stops it.
  EXPECT_EQ(CodeOf("Exchange/GachaPoint/Purchase", Order(1, 1001, 1)), Code::ParamIllegal) << "too few gacha points";
}

}  // namespace
}  // namespace Vorlan::Sandbox
