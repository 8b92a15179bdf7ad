#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/Time/IGameTime.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Home/UseCase/ItemServices.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Domain::Menu::ShopMenu::UseCase {
class TransitionShopMenu;
}

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

using IModalExpiredItemRenderable = App::Modal::IRenderable<Model::ModalExpiredItemParameters>;

/// Lists the owned items that expire within a day, if there are any.
class CheckExpiredItem {
 public:
  /// What is left of an item's time is measured on the device's local clock, as the player reads it there.
  CheckExpiredItem(IModalExpiredItemRenderable& modal, const Home::UseCase::IUserItemService& items, const IClock& clock)
      : modal_(modal), items_(items), clock_(clock) {}
  void Do();

 private:
  IModalExpiredItemRenderable& modal_;
  const Home::UseCase::IUserItemService& items_;
  const IClock& clock_;
};
using ICheckExpiredItem = CheckExpiredItem;

/// Shows the day's promoted shop entry, once for each time that the home refresh has marked it as due.
class ModalPromotionalShopItem : public Subscriber {
 public:
  ModalPromotionalShopItem(App::Modal::IModalSystem& modals, const Home::UseCase::IHomeService& home,
                           User::Model::IUserPreferences& preferences, ShopMenu::UseCase::TransitionShopMenu& shop,
                           const App::Time::IGameTime& time)
      : modals_(modals), home_(home), preferences_(preferences), shop_(shop), time_(time) {}
  void ShowPromotionalShopItem();

 private:
  App::Modal::IModalSystem& modals_;
  const Home::UseCase::IHomeService& home_;
  User::Model::IUserPreferences& preferences_;
  ShopMenu::UseCase::TransitionShopMenu& shop_;
  const App::Time::IGameTime& time_;
};
using IModalPromotionalShopItemRenderable = ModalPromotionalShopItem;

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
