#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Domain/Home/Model/BadgeNotification.h"
#include "Domain/Menu/HomeMenu/Model/EventLineup.h"
#include "Domain/Menu/HomeMenu/Model/Mission.h"

namespace Vorlan::Domain::Menu::HomeMenu::Model {

/// What the banners of the carousel and of the campaign list have in common.
struct LinkedBanner {
  int Id = 0;
  std::string ImageName;
  DateTime StartDate;
  DateTime EndDate;
  int UnlockSettingId = 0;
  /// Smaller comes first.
  int Priority = 0;
  Domain::AppLinker::Model::AppLinker AppLinker;
};

struct HomeBanner : LinkedBanner {
  int HomeBannerId = 0;
};

struct CampaignBanner : LinkedBanner {
  int CampaignBannerId = 0;
  /// The time left is counted from here.
  DateTime NowDateTime;
};

struct EventCalendarEvent {
  /// The `TargetType` of an entry whose rewards have a period of their own.
  static constexpr int WithReceivablePeriod = 2;

  int TargetType = 0;
  std::string BannerName;
  std::string Name;
  DateTime StartDate;
  DateTime EndDate;
  DateTime StartReceivableDate;
  DateTime EndReceivableDate;
};

struct EventCalendarEvents {
  std::vector<EventCalendarEvent> QuestEvents;
  std::vector<EventCalendarEvent> GachaEvents;
};

/// A shop entry that is promoted on the first home visit of a day.
struct PromotionalShopItem {
  int ShopDiamondItemId = 0;
  bool IsCostPaid = false;
  int CostAmount = 0;
  int ShopType = 0;
  int PurchaseCountLimit = 0;
  std::string Name;
  std::string Description;
  std::optional<DateTime> EndDate;
  int ShopLineupId = 0;
  int Priority = 0;
  std::string ImageName;
  /// The purchases that the player has left.
  int UserPurchaseCountLimit = 0;
  /// A `ShopItemSize`.
  int ItemSize = 0;
};

/// What the server says about the player's day. Each home answer replaces it whole.
struct Home {
  std::vector<HomeBanner> HomeBanners;
  std::vector<CampaignBanner> CampaignBanners;
  /// The unfinished sheets come first.
  std::vector<PanelMissionBanner> PanelMissionBanners;
  /// The first is the current event.
  std::vector<EventLineup> EventLineups;
  EventCalendarEvents EventCalendar;
  std::vector<PromotionalShopItem> PromotionalShopItems;
  std::vector<Domain::Home::Model::BadgeNotification> BadgeNotifications;
  bool IsSeasonPass = false;
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
