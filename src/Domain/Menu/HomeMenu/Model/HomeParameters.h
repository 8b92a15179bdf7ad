/*
 * Bundles the data of the home menu's modals, each bundle being tied to its modal's name by
 * `ParametersOf`. They carry plain data, except for the promotion, which also reports the player's
 * choices back through its subjects.
 */
#pragma once

#include <string>
#include <vector>

#include "Domain/Menu/HomeMenu/Model/Home.h"

namespace Vorlan::Domain::Menu::HomeMenu::Model {

struct Campaigns {
  std::vector<CampaignBanner> CampaignBanners;
  std::vector<PanelMissionBanner> PanelMissionBanners;
};
using ModalCampaignParameter = App::Modal::ParametersOf<"Home/ModalCampaign", Campaigns>;

struct EventCalendar : EventCalendarEvents {
  /// Whether the calendar opens by itself after the login.
  bool EnableLoginView = false;
  DateTime StartDate;

  // The calendar's today follows `StartDate` and not the clock, so whoever fills that field
  // decides the day.
  [[nodiscard]] DateTime Today() const { return StartDate.Date(); }
};
using ModalEventCalendarParameters = App::Modal::ParametersOf<"ModalEventCalendar", EventCalendar>;
using ModalEventCalendarQuestDetailParameters = App::Modal::ParametersOf<"ModalEventCalendarQuestDetail", EventCalendarEvents>;
using ModalEventCalendarGachaDetailParameters = App::Modal::ParametersOf<"ModalEventCalendarGachaDetail", EventCalendarEvents>;

struct Promotion {
  // Qualified because the member takes the name of its type.
  Model::PromotionalShopItem PromotionalShopItem;
  /// The time left is counted from here.
  DateTime NowDateTime;
  Subject<> OnShop;
  /// The state of the "do not show again" box.
  Subject<bool> OnRead;

  void OpenShop() { OnShop.OnNext(); }
  // Passes the box's state on without storing it; a subscriber has to keep the last value.
  void Read(bool isRead) { OnRead.OnNext(isRead); }
};
using PromotionalShopItemParameters = App::Modal::ParametersOf<"ModalPromotionalShopItem", Promotion>;

struct ExpiringItems {
  std::vector<std::string> ItemNames;
};
using ModalExpiredItemParameters = App::Modal::ParametersOf<"ModalExpiredItem", ExpiringItems>;

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
