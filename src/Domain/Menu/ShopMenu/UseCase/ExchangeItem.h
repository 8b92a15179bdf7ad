#pragma once

#include "Domain/Menu/ShopMenu/Model/ShopManage.h"
#include "Domain/Menu/ShopMenu/UseCase/ShopPorts.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {

/// Exchanges an offer for the points that it costs, and redraws the list and the balance.
class ExchangeItem : public Subscriber {
 public:
  ExchangeItem(Model::IShopManage& shop, IShopService& service, IExchangeShopRenderable& list,
               IExchangeShopUserPointRenderable& balance, IExchangeShopTabGroupRenderable& tabs)
      : shop_(shop), service_(service), list_(list), balance_(balance), tabs_(tabs) {}

  /// `onExchanged` may be empty.
  void Do(const Model::ExchangeShopItem& offer, int count, Completion<> onExchanged = {});

 private:
  Model::IShopManage& shop_;
  IShopService& service_;
  IExchangeShopRenderable& list_;
  IExchangeShopUserPointRenderable& balance_;
  IExchangeShopTabGroupRenderable& tabs_;
};
using IExchangeGachaPointItem = ExchangeItem;
using IExchangeUnitCoinItem = ExchangeItem;

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase
