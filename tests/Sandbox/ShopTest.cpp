#include "Data/Api/Response/ShopResponses.h"
#include "Data/Api/Response/UserRecords.h"
#include "Sandbox/ApiFixture.h"

namespace Vorlan::Sandbox {
namespace {

using namespace Data::Api::Response;

class Shop : public ApiFixture {
 protected:
  static Row Buy(Int offerId, Int count = 1) {
    return {{"PurchaseItems", fmt::format(R"({{"Items":[{{"ShopItemId":{},"PurchaseCount":{}}}]}})", offerId, count)}};
  }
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
  const std::pair<const char*, Row> cases[] = {
      {"two at once", Buy(102, 2)},
      {"no such offer", Buy(999)},
      {"not a list", {{"PurchaseItems", "102"}}},
  };
  for (const auto& [why, fields] : cases) EXPECT_EQ(CodeOf("Shop/Diamond/Purchase", fields), Code::ParamIllegal) << why;
  EXPECT_EQ(Diamonds("Diamond"), free);
}

}  // namespace
}  // namespace Vorlan::Sandbox
