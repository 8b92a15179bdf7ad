#include "Domain/Menu/ShopMenu/UseCase/ExchangeItem.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {

void ExchangeItem::Do(const Model::ExchangeShopItem& offer, int count, Completion<> onExchanged) {
  const auto redraw = [this, onExchanged](const Model::ExchangeShop& updated) {
    shop_.ExchangeShops.UpdateExchangeShopItem(updated);
    if (const auto* current = shop_.CurrentExchangeShop()) list_.Show(current->ShopItems);
    balance_.SetPoint(updated.TabType);
    CallIfPresent(onExchanged);
  };
  const auto request = offer.PointType == Item::Model::ItemType::UnitCoin ? &IShopService::RequestUnitCoinPurchase
                                                                          : &IShopService::RequestGachaPointPurchase;
  (service_.*request)(lifetime_, offer.ShopLineupId, {{offer.Id, count}}, redraw, {});
}

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase
