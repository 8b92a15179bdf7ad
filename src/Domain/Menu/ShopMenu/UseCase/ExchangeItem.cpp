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
  // count and the balance shown are what the server has left. A lineup that has ended since is no longer offered: the kind's
  // lineups are shown as they stand, with none left as an empty shop.
  const auto unnamed = [this, redraw, onExchanged, lineupId = offer.ShopLineupId, isUnitCoin] {
    const auto reread = [this, redraw, onExchanged, lineupId, isUnitCoin](const Model::ExchangeShops& read) {
      const auto tab = isUnitCoin ? Model::ExchangeShopTabType::UnitCoin : Model::ExchangeShopTabType::GachaPoint;
      const auto& lineups = read.GetShops(tab);
      const auto lineup = std::ranges::find(lineups, lineupId, &Model::ExchangeShop::LineupId);
      if (lineup != lineups.end()) return redraw(*lineup);
      shop_.ExchangeShops = read;
      // The shop may have been left, or turned to the other kind, while the lineups were read.
      if (shop_.ShopType == Model::ShopType::Exchange && shop_.ExchangeShopTabType.Value() == tab) {
        shop_.LineupId = lineups.empty() ? Model::ShopManage::NoLineup : lineups.front().LineupId;
        tabs_.Show(shop_.ExchangeShops.GetShops(tab));
      }
      CallIfPresent(onExchanged);
    };
    service_.RequestExchangeLineup(lifetime_, Api::Model::Reading::Again, reread, {});
  };
  const auto request = isUnitCoin ? &IShopService::RequestUnitCoinPurchase : &IShopService::RequestGachaPointPurchase;
  (service_.*request)(lifetime_, offer.ShopLineupId, {{offer.Id, count}}, redraw, unnamed);
}

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase
