#pragma once

#include <optional>
#include <vector>

#include "App/GameStrings/IGameStrings.h"
#include "Data/Api/Response/ShopResponses.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Menu/ShopMenu/Model/ExchangeShop.h"
#include "Domain/User/Model/UserCollections.h"

namespace Vorlan::Data::Translation {

namespace ShopModel = Domain::Menu::ShopMenu::Model;

class Gadget;
class Reward;
class Unit;

/// The catalogue and the exchange lineups. What grants an item that the master data does not know is left out.
class Shop {
 public:
  struct Sources {
    const Master::ShopLineups& lineups;
    const App::GameStrings::IGameStrings& strings;
    const Domain::User::Model::Wallet& wallet;
    const Domain::User::Model::IUserShops& seen;
    const Unit& units;
    const Gadget& gadgets;
    const Reward& rewards;
  };

  explicit Shop(const Sources& sources) : from_(sources) {}

  /// Highest priority first.
  [[nodiscard]] std::vector<ShopModel::ShopTab> TranslateShopTabs() const;
  /// The entries for diamonds, those for money, and then the season passes.
  [[nodiscard]] ShopModel::Shops TranslateShops(const Api::Response::ShopData& data) const;
  /// The entry that was just bought. Throws when the answer has none.
  [[nodiscard]] ShopModel::ShopItem TranslateShopItem(const Api::Response::ShopData& data) const;
  [[nodiscard]] ShopModel::ExchangeShops TranslateExchangeShops(const Api::Response::ExchangeData& data) const;

 private:
  [[nodiscard]] ShopModel::ShopItem TranslateOffer(const Api::Response::ShopDiamondItem& offer, int shopItemId) const;
  [[nodiscard]] ShopModel::ShopItem TranslateDiamondShopItem(const Api::Response::ShopDiamondItem& offer) const;
  [[nodiscard]] ShopModel::ShopItem TranslateStoreShopItem(const Api::Response::ShopStoreItem& offer) const;
  [[nodiscard]] ShopModel::ShopItem TranslateSeasonPassShopItem(const Api::Response::ShopSeasonPassItem& offer) const;
  [[nodiscard]] ShopModel::ExchangeShop TranslateExchangeShop(const Api::Response::ExchangeLineup& lineup, int lineupId,
                                                              ShopModel::ExchangeShopTabType tab) const;
  [[nodiscard]] std::optional<ShopModel::ShopPackItem> TranslateShopPackItem(const Api::Response::ItemAmount& record) const;
  template <class Record>
  [[nodiscard]] std::vector<ShopModel::ShopPackItem> TranslatePack(const std::vector<Record>& records) const;

  Sources from_;
};

}  // namespace Vorlan::Data::Translation
