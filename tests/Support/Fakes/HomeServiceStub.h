/*
 * Implements the home service with nothing behind it: the request methods drop their completions
 * uncalled, and the getters return empty values at once. Code under test that waits for a reply
 * therefore keeps waiting, with neither success nor failure reported, unless a derived stub
 * overrides that request. The stub holds no state, so calls cannot affect one another.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Domain/Home/UseCase/IHomeService.h"

namespace Vorlan::Testing {

/// A home service that never answers and holds no events, lineups or badges. A test overrides what it is about.
struct HomeServiceStub : Domain::Home::UseCase::IHomeService {
  using Home = Domain::Menu::HomeMenu::Model::Home;
  using Campaigns = Domain::Menu::HomeMenu::Model::Campaigns;
  using EventLineup = Domain::Menu::HomeMenu::Model::EventLineup;
  using EventCalendarEvents = Domain::Menu::HomeMenu::Model::EventCalendarEvents;
  using PromotionalShopItem = Domain::Menu::HomeMenu::Model::PromotionalShopItem;
  using BadgeNotification = Domain::Home::Model::BadgeNotification;
  using BadgeNotificationType = Domain::Home::Model::BadgeNotificationType;

  void RequestUseStaminaItem(Lifetime&, const OrderedMap<std::int64_t, int>&, int, Completion<>, Completion<>) override {}
  void RequestHome(Lifetime&, Completion<Home>, Completion<>) override {}
  void RequestCampaignBanner(Lifetime&, Completion<Campaigns>, Completion<>) override {}
  [[nodiscard]] std::vector<EventLineup> GetEventLineups() const override { return {}; }
  [[nodiscard]] EventCalendarEvents GetEventCalendarEvents() const override { return {}; }
  [[nodiscard]] std::vector<PromotionalShopItem> GetPromotionalShopItems() const override { return {}; }
  // The result is a raw pointer and nothing here owns a badge, so an override must keep the object
  // that it points to alive itself.
  BadgeNotification* GetBadgeNotification(BadgeNotificationType) override { return nullptr; }
};

}  // namespace Vorlan::Testing
