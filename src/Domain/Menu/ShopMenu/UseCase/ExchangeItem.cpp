#include "Domain/Menu/ShopMenu/UseCase/ExchangeItem.h"

#include <algorithm>

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {

void ExchangeItem::Do(const Model::ExchangeShopItem& offer, int count, Completion<> onExchanged) {
  const auto redraw = [this, onExchanged](const Model::ExchangeShop& updated) {
    shop_.ExchangeShops.UpdateExchangeShopItem(updated);
    if (const auto* current = shop_.CurrentExchangeShop()) list_.Show(current->ShopItems);
    balance_.SetPoint(updated.TabType);
    CallIfPresent(onExchanged);
  };
  const bool isUnitCoin = offer.PointType == Item::Model::ItemType::UnitCoin;
  // An answer that does not name the lineup still tells of an exchange made: the lineups are read again, so that the offer's
  // count and the balance shown are what the server has left.
  const auto unnamed = [this, redraw, lineupId = offer.ShopLineupId, isUnitCoin] {
    service_.RequestExchangeLineup(lifetime_, Api::Model::Reading::Again,
                                   [redraw, lineupId, isUnitCoin](const Model::ExchangeShops& read) {
                                     const auto& lineups = read.GetShops(isUnitCoin ? Model::ExchangeShopTabType::UnitCoin
                                                                                    : Model::ExchangeShopTabType::GachaPoint);
                                     const auto lineup = std::ranges::find(lineups, lineupId, &Model::ExchangeShop::LineupId);
                                     if (lineup != lineups.end()) redraw(*lineup);
                                   },
                                   {});
  };
  const auto request = isUnitCoin ? &IShopService::RequestUnitCoinPurchase : &IShopService::RequestGachaPointPurchase;
  (service_.*request)(lifetime_, offer.ShopLineupId, {{offer.Id, count}}, redraw, unnamed);
}

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase
