/*
 * Requests the catalogue or the exchange lineups by the argument's shop type, puts the answer into
 * a copy of that argument, and opens the menu with it. The failure callbacks are empty, so nothing
 * opens here without an answer.
 */
#include "Domain/Menu/ShopMenu/UseCase/TransitionShopMenu.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {

using AppLinker::Model::ShopArgument;

void TransitionShopMenu::Do(const ShopArgument& argument) {
  const auto openWith = [&](auto ShopArgument::* field) {
    // The answer may come after `Do` has returned, so the callback owns its copy of the argument;
    // `mutable` lets it fill that copy.
    return [this, field, filled = argument](const auto& fetched) mutable {
      filled.*field = fetched;
      Open(filled);
    };
  };
  if (argument.ShopType == Model::ShopType::Normal) {
    service_.RequestShopLineup(lifetime_, Api::Model::Reading::ToShow, openWith(&ShopArgument::Shops), {});
  } else {
    service_.RequestExchangeLineup(lifetime_, Api::Model::Reading::ToShow, openWith(&ShopArgument::ExchangeShops), {});
  }
}

void TransitionShopMenu::Open(const ShopArgument& argument) {
  using Type = Home::Model::BadgeNotificationType;
  menus_.TransitionToMenu(App::Menu::Shop, argument).Subscribe(lifetime_, [] {});
  if (argument.ShopType == Model::ShopType::Normal) {
    if (const auto* badge = home_.GetBadgeNotification(Type::Shop)) seen_.RegisterUserNewShopLineup(badge->Id);
    return;
  }
  // Both exchange badges count as seen, whichever tab the argument names.
  if (const auto* badge = home_.GetBadgeNotification(Type::ExchangeGachaPoint))
    seen_.RegisterUserNewExchangeGachaPointLineup(badge->Id);
  if (const auto* badge = home_.GetBadgeNotification(Type::ExchangeUnitCoin))
    seen_.RegisterUserNewExchangeUnitCoinLineup(badge->Id);
}

}  // namespace Vorlan::Domain::Menu::ShopMenu::UseCase
