/*
 * Declares the translator that turns a home answer into the home model. It is given the player's
 * owned collections next to the records of what has been seen, along with the quest and shop
 * translators and the game clock. GetHome is the one public call, and the private methods each
 * build one list from the same answer or from a part of it.
 */
#pragma once

#include <vector>

#include "App/Time/IGameTime.h"
#include "Data/Api/Response/HomeResponses.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Menu/HomeMenu/Model/Home.h"
#include "Domain/User/Model/UserCollections.h"

namespace Vorlan::Data::Translation {

namespace HomeModel = Domain::Menu::HomeMenu::Model;

// Forward declarations are enough here, since Sources holds these two by reference.
class Quest;
class Shop;

/// The home answer, with the badges that come from what the player has not looked at yet.
class Home {
 public:
  // The members are references, so an initializer has to bind all of them; leaving one out does
  // not compile.
  struct Sources {
    const Owned::Emblems& emblems;
    const Owned::Gadgets& gadgets;
    const Owned::Units& units;
    const Domain::User::Model::IUserEmblems& seenEmblems;
    const Domain::User::Model::IUserGadgets& seenGadgets;
    const Domain::User::Model::IUserUnits& seenUnits;
    const Domain::User::Model::IUserGachas& seenGachas;
    const Domain::User::Model::IUserShops& seenShops;
    const Domain::User::Model::IUserNotice& seenNotice;
    const Quest& quests;
    const Shop& shop;
    const App::Time::IGameTime& time;
  };

  // Copying Sources copies references and not the stores behind them, so the stores and
  // translators must outlive this object.
  explicit Home(const Sources& sources) : from_(sources) {}

  /// Throws when a date of an event does not read.
  [[nodiscard]] HomeModel::Home GetHome(const Api::Response::HomeData& data) const;

 private:
  [[nodiscard]] std::vector<HomeModel::PanelMissionBanner> GetPanelMissionBanners(const Api::Response::HomeData& data) const;
  [[nodiscard]] std::vector<Domain::Home::Model::BadgeNotification> GetBadgeNotifications(
      const Api::Response::HomeData& data) const;
  [[nodiscard]] std::vector<HomeModel::PromotionalShopItem> GetPromotionalShopItems(
      const std::vector<Api::Response::ModalItem>& items) const;

  Sources from_;
};

}  // namespace Vorlan::Data::Translation
