/*
 * Declares the home screen's data source, which caches one home answer and reads its lists from
 * there, and a small forwarder for the experience boost request. The getters send nothing: until
 * RequestHome, or a banner request that falls back on it, has succeeded, they give the contents of
 * a default Home.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "Data/Api/Connector/HomeApis.h"
#include "Data/Translation/Home/Home.h"
#include "Domain/Home/UseCase/IHomeService.h"

namespace Vorlan::Data::Repository {

class BattleRepository;

/// Requests the home answer and holds the latest.
class HomeRepository final : public Domain::Home::UseCase::IHomeService {
 public:
  HomeRepository(Api::Connector::IHomeApi& api, const Translation::Home& translation, BattleRepository& battles)
      : api_(api), translation_(translation), battles_(battles) {}

  void RequestUseStaminaItem(Lifetime& lifetime, const OrderedMap<std::int64_t, int>& useItems, int diamondAmount,
                             Completion<> succeeded, Completion<> failed) override;
  void RequestHome(Lifetime& lifetime, Completion<Translation::HomeModel::Home> succeeded, Completion<> failed) override;
  // May be answered from the cache, so the banners can be as old as the last home answer; call
  // RequestHome to renew them.
  void RequestCampaignBanner(Lifetime& lifetime, Completion<Translation::HomeModel::Campaigns> succeeded,
                             Completion<> failed) override;
  [[nodiscard]] std::vector<Translation::HomeModel::EventLineup> GetEventLineups() const override { return home_.EventLineups; }
  [[nodiscard]] Translation::HomeModel::EventCalendarEvents GetEventCalendarEvents() const override {
    return home_.EventCalendar;
  }
  [[nodiscard]] std::vector<Translation::HomeModel::PromotionalShopItem> GetPromotionalShopItems() const override {
    return home_.PromotionalShopItems;
  }
  // Gives the first badge of the type, or null if the answer has none. The pointer is not const,
  // so a change made through it stays in the held answer until the next one replaces it.
  [[nodiscard]] Domain::Home::Model::BadgeNotification* GetBadgeNotification(
      Domain::Home::Model::BadgeNotificationType type) override;

 private:
  Api::Connector::IHomeApi& api_;
  const Translation::Home& translation_;
  BattleRepository& battles_;
  Translation::HomeModel::Home home_;
  // Tells a default home_ from an answered one. It is not reset here, so a later failed request
  // leaves the older answer in use.
  bool isAnswered_ = false;
};

// Keeps no state; the answer is not translated, as both completions go straight to the API.
class ExpBoostRepository final : public Domain::Home::UseCase::IExpBoostService {
 public:
  explicit ExpBoostRepository(Api::Connector::IExpBoostApi& api) : api_(api) {}
  void RequestExpBoost(Lifetime& lifetime, Completion<> succeeded, Completion<> failed) override {
    api_.RequestExpBoost(lifetime, std::move(succeeded), std::move(failed));
  }

 private:
  Api::Connector::IExpBoostApi& api_;
};

}  // namespace Vorlan::Data::Repository
