/*
 * Runs the shop's and the exchanges' requests and translates the answers. Fetching a lineup yields
 * all shops, while a purchase yields just what it changed: one shop item, or the first lineup of
 * the tab bought from. The two exchange purchases share their body and their translation, and
 * differ in the connector call and the tab.
 */
#include "Data/Repository/Shop/ShopRepository.h"

#include "Data/Api/UrlDefine.h"
#include "Data/Repository/Translating.h"

namespace Vorlan::Data::Repository {

namespace Model = Domain::Menu::ShopMenu::Model;
using Api::UrlDefine;

namespace {

// Each entry of the order becomes one item of the body: {3: 2, 8: 1} asks for two of offer 3 and
// one of offer 8.
Api::PostParameter::GachaPointPurchase ExchangeBody(int lineupId, const ShopRepository::Order& order) {
  Api::PostParameter::GachaPointPurchase body{.LineupId = lineupId};
  for (const auto& [offerId, count] : order) body.PurchaseItems.Items.push_back({offerId, count});
  return body;
}

// Makes the translation for a purchase on one tab. The shop is held by reference and must outlive
// the request, while the tab is copied.
auto FirstLineup(const Translation::Shop& shop, Model::ExchangeShopTabType tab) {
  return [&shop, tab](const Api::Response::ExchangeData& data) -> Model::ExchangeShop {
    const auto lineups = shop.TranslateExchangeShops(data);
    // This check must come before front(), which has no defined result on an empty list. Failing
    // here leads the purchase to its `failed` callback.
    if (lineups.GetShops(tab).empty()) Fail("The answer to an exchange names no lineup.");
    // The lineup is returned by value, as `lineups` ends with this call.
    return lineups.GetShops(tab).front();
  };
}

}  // namespace

void ShopRepository::RequestShopLineup(Lifetime& lifetime, Api::Connector::Reading reading, Completion<Model::Shops> succeeded,
                                       Completion<> failed) {
  const auto translate = [this](const auto& data) { return shop_.TranslateShops(data); };
  // `failed` goes to Translating alone, so it reports an answer that cannot be translated; the
  // connector gets an empty callback for a request that fails.
  shopApi_.Lineup(lifetime, reading, Translating(translate, succeeded, failed), {});
}

void ShopRepository::RequestExchangeLineup(Lifetime& lifetime, Api::Connector::Reading reading,
                                           Completion<Model::ExchangeShops> succeeded, Completion<> failed) {
  const auto translate = [this](const auto& data) { return shop_.TranslateExchangeShops(data); };
  exchangeApi_.Lineup(lifetime, reading, Translating(translate, succeeded, failed), {});
}

void ShopRepository::RequestShopPurchase(Lifetime& lifetime, std::int64_t shopItemId, int count,
                                         Completion<Model::ShopItemPtr> succeeded, Completion<> failed) {
  // The item is shared because the completion takes a ShopItemPtr, which also lets the callback
  // below pass null.
  const auto translate = [this](const auto& data) { return std::make_shared<Model::ShopItem>(shop_.TranslateShopItem(data)); };
  // An answer is a purchase made, even one that does not name the entry: the caller gets none then, rather than a failure that
  // would offer the entry again as the server had it before.
  const Completion<> unnamed = [succeeded] {
    if (succeeded) succeeded(nullptr);
  };
  // The caller learns of a failure too, so that what waits on the answer can be used again.
  shopApi_.ShopDiamondPurchase(lifetime, {.PurchaseItems = {.Items = {{shopItemId, count}}}},
                               Translating(translate, succeeded, unnamed), failed);
}

void ShopRepository::RequestGachaPointPurchase(Lifetime& lifetime, int lineupId, const Order& order, OnLineup succeeded,
                                               Completion<> failed) {
  // The tab must match the purchase sent below, since only that tab of the answer is searched for
  // the updated lineup.
  const auto translate = FirstLineup(shop_, Model::ExchangeShopTabType::GachaPoint);
  exchangeApi_.GachaPointPurchase(lifetime, ExchangeBody(lineupId, order), Translating(translate, succeeded, failed), {});
}

void ShopRepository::RequestUnitCoinPurchase(Lifetime& lifetime, int lineupId, const Order& order, OnLineup succeeded,
                                             Completion<> failed) {
  const auto translate = FirstLineup(shop_, Model::ExchangeShopTabType::UnitCoin);
  // The body has the type of a gacha point purchase here too; the connector method is what makes
  // it a unit coin purchase.
  exchangeApi_.UnitCoinPurchase(lifetime, ExchangeBody(lineupId, order), Translating(translate, succeeded, failed), {});
}

std::string ShopRepository::GetPaymentServiceUrl() const { return urls_.GetUrl(UrlDefine::Kind::PaymentService); }

std::string ShopRepository::GetTradeUrl() const { return urls_.GetUrl(UrlDefine::Kind::Trade); }

}  // namespace Vorlan::Data::Repository
