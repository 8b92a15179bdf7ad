/*
 * Carries what each shop modal shows and calls back. The purchase modals are classes of their own,
 * with the pass variant changing the prefab alone; the others pair a prefab name with a payload
 * struct through `ParametersOf`.
 */
#pragma once

#include <string>

#include "App/Modal/ParametersOf.h"
#include "Core/Callback.h"
#include "Domain/Menu/ShopMenu/Model/ExchangeShop.h"

namespace Vorlan::Domain::Menu::ShopMenu::Model {

struct ModalShopPurchaseParameters : App::Modal::ClosableParameters {
  ModalShopPurchaseParameters(ShopItemPtr shopItem, Completion<> openWebview)
      : ShopItem(std::move(shopItem)), OpenWebview(std::move(openWebview)) {}
  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Shop/ModalShopPurchase"; }

  // The pointer is fixed but the entry is not: `Shops::Update` writes into this same object as
  // long as the catalogue still lists it. After the catalogue is replaced, the modal keeps the
  // earlier entry alive.
  const ShopItemPtr ShopItem;
  /// Shows the legal notice.
  const Completion<> OpenWebview;
};

/// For a season pass or a useful pass.
struct ModalShopPurchaseSeasonPassParameters final : ModalShopPurchaseParameters {
  using ModalShopPurchaseParameters::ModalShopPurchaseParameters;
  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Shop/ModalShopPurchaseSeasonPass"; }
};

// Plain numbers, taken when the modal is opened; they do not follow the wallet.
struct OwnedDiamonds {
  /// The paid ones.
  int Crystal = 0;
  int FreeCrystal = 0;
};
using ModalUserCrystalDetailParameters = App::Modal::ParametersOf<"Shop/ModalUserCrystalDetail", OwnedDiamonds>;

struct AboutShopItem {
  ShopItemPtr ShopItem;
};
using ModalSeasonPassDetailParameters = App::Modal::ParametersOf<"Shop/ModalSeasonPassDetail", AboutShopItem>;
using ModalPurchaseCautionParameters = App::Modal::ParametersOf<"Shop/ModalPurchaseCaution">;

// Serves both confirmation modals. The lineup is held by value, so replacing the shared exchange
// lineups leaves an open modal's copy as it was.
struct ExchangeConfirmation {
  ExchangeShop Shop;
  ExchangeShopItemPtr ExchangeShopItem;
  /// Takes the number of exchanges.
  Completion<int> OnExchangeItem;
};
using ModalExchangeShopGachaPointConfirmParameters =
    App::Modal::ParametersOf<"Shop/ModalExchangeShopGachaPointConfirm", ExchangeConfirmation>;
using ModalExchangeShopUnitCoinConfirmParameters =
    App::Modal::ParametersOf<"Shop/ModalExchangeShopUnitCoinConfirm", ExchangeConfirmation>;

}  // namespace Vorlan::Domain::Menu::ShopMenu::Model
