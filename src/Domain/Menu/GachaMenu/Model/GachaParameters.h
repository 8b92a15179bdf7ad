#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "App/Modal/ParametersOf.h"
#include "Core/Callback.h"
#include "Domain/Menu/GachaMenu/Model/Gacha.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Domain::Menu::GachaMenu::Model {

/// What every confirmation of a roll shows.
struct GachaConfirmation {
  Model::GachaInfo GachaInfo;
  Model::GachaCost GachaCost;
  Model::UserGachaCost UserGachaCost;
  /// Takes the number of rolls, which is 1 except for single tickets.
  Completion<int> OnExecute;
  /// A pass spares the player the advert.
  bool IsAdSkipAvailable = false;
  /// The diamonds that a roll would split into paid and free ones; it outlives the modal.
  const User::Model::Wallet* UserWallet = nullptr;
};

// The "Luck" forms tell the player that they have too little.
using ModalFreeGachaConfirmParameters = App::Modal::ParametersOf<"Gacha/ModalFreeGachaConfirm", GachaConfirmation>;
using ModalSingleTicketConfirmParameters = App::Modal::ParametersOf<"Gacha/ModalSingleTicketConfirm", GachaConfirmation>;
using ModalMultiTicketConfirmParameters = App::Modal::ParametersOf<"Gacha/ModalMultiTicketConfirm", GachaConfirmation>;
using ModalMultiTicketLuckConfirmParameters = App::Modal::ParametersOf<"Gacha/ModalMultiTicketLuckConfirm", GachaConfirmation>;
using ModalCrystalConfirmParameters = App::Modal::ParametersOf<"Gacha/ModalCrystalConfirm", GachaConfirmation>;
using ModalCrystalConfirmLuckParameters = App::Modal::ParametersOf<"Gacha/ModalCrystalLuckConfirm", GachaConfirmation>;

struct GachaDetail {
  int GachaLineUpId = 0;
  std::int64_t WishUnitId = 0;
  /// The detail page and the page of the odds.
  std::array<std::string, 2> Urls;
  std::string UserId;
  std::string Uuid;
  std::string UuidHash;
};
using ModalGachaDetailParameters = App::Modal::ParametersOf<"Gacha/ModalGachaDetail", GachaDetail>;

struct NoWishChoice {
  Completion<> OnSelectWithList;
  Completion<> OnGachaRoll;
};
using ModalNoSetWishListConfirmParameters = App::Modal::ParametersOf<"Gacha/ModalNoSetWishListConfirm", NoWishChoice>;

struct WishChoice {
  Model::WishList WishList;
  /// Called once the wish has changed.
  Completion<> OnClose;
};
using ModalWishListParameters = App::Modal::ParametersOf<"Gacha/ModalWishList", WishChoice>;

}  // namespace Vorlan::Domain::Menu::GachaMenu::Model
