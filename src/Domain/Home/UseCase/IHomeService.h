#pragma once

#include <cstdint>
#include <vector>

#include "Core/Callback.h"
#include "Core/OrderedMap.h"
#include "Domain/Menu/HomeMenu/Model/HomeParameters.h"

namespace Vorlan::Domain::Home::UseCase {

/// The home answer. The getters read the latest one, and give nothing before the first.
class IHomeService {
 public:
  virtual ~IHomeService() = default;
  /// `useItems` counts by item id.
  virtual void RequestUseStaminaItem(Lifetime& lifetime, const OrderedMap<std::int64_t, int>& useItems, int diamondAmount,
                                     Completion<> succeeded, Completion<> failed) = 0;
  virtual void RequestHome(Lifetime& lifetime, Completion<Menu::HomeMenu::Model::Home> succeeded, Completion<> failed) = 0;
  /// Answers within the call unless no home answer has come yet.
  virtual void RequestCampaignBanner(Lifetime& lifetime, Completion<Menu::HomeMenu::Model::Campaigns> succeeded,
                                     Completion<> failed) = 0;
  [[nodiscard]] virtual std::vector<Menu::HomeMenu::Model::EventLineup> GetEventLineups() const = 0;
  [[nodiscard]] virtual Menu::HomeMenu::Model::EventCalendarEvents GetEventCalendarEvents() const = 0;
  [[nodiscard]] virtual std::vector<Menu::HomeMenu::Model::PromotionalShopItem> GetPromotionalShopItems() const = 0;
  /// The held badge itself, whose count may be lowered. The next home answer ends it.
  [[nodiscard]] virtual Model::BadgeNotification* GetBadgeNotification(Model::BadgeNotificationType type) = 0;
};

class IExpBoostService {
 public:
  virtual ~IExpBoostService() = default;
  /// The boost itself arrives with the answer's user update.
  virtual void RequestExpBoost(Lifetime& lifetime, Completion<> succeeded, Completion<> failed) = 0;
};

}  // namespace Vorlan::Domain::Home::UseCase
