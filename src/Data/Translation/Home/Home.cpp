/*
 * Turns the server's home answer into the model of the home screen. `GetHome` puts it together:
 * banners are translated and sorted by priority, panel missions and promoted items get their own
 * methods, and the badges combine counts from the answer with the player's local records of what
 * was seen. Dates that cannot be read mostly become the earliest date instead of failing the
 * request. The answer itself is not changed.
 */
#include "Data/Translation/Home/Home.h"

#include <algorithm>

#include "Core/Log.h"
#include "Data/Translation/Answers.h"
#include "Data/Translation/Quest/CycleEvent.h"
#include "Data/Translation/Quest/Quest.h"
#include "Data/Translation/Shop/Shop.h"

namespace Vorlan::Data::Translation {

namespace Response = Api::Response;

namespace {

// The part that home and campaign banners share. An unreadable `EndDate` becomes the earliest
// date, so such a banner counts as long over.
HomeModel::LinkedBanner BannerOf(const Response::BannerSetting& setting) {
  return {.Id = setting.Id,
          .ImageName = setting.ImageName,
          .StartDate = LenientDate(setting.StartDate),
          .EndDate = LenientDate(setting.EndDate),
          .UnlockSettingId = setting.UnlockSettingId,
          .Priority = setting.Priority,
          .AppLinker = {Domain::AppLinker::Model::LinkType{setting.TransitionType}, setting.ToTransition}};
}

template <class Banner>
std::vector<Banner> ByPriority(std::vector<Banner> banners) {
  // Smaller numbers come first, and the stable sort keeps the server's order among equals:
  // priorities 2, 1, 1 become the second, the third, then the first banner.
  std::ranges::stable_sort(banners, {}, &Banner::Priority);
  return banners;
}

// An entry has two periods, one for the event and one for receiving its rewards, and each date is
// read on its own.
HomeModel::EventCalendarEvent CalendarEventOf(const Response::CalendarEntry& entry) {
  return {.TargetType = entry.TargetType,
          .BannerName = entry.BannerImageName,
          .Name = entry.Name,
          .StartDate = LenientDate(entry.StartDate),
          .EndDate = LenientDate(entry.EndDate),
          .StartReceivableDate = LenientDate(entry.RewardStartDate),
          .EndReceivableDate = LenientDate(entry.RewardEndDate)};
}

// A locked sheet names the sheet to be cleared first, so a predecessor called "A" gives
// "Aクリアで解放されます". If `PreSheetId` matches no sheet in the answer, only the ending remains.
std::string UnlockText(const std::vector<Response::HomePanelMission>& sheets, const Response::HomePanelMission& sheet) {
  if (sheet.IsUnlock == 1) return {};
  const auto before = std::ranges::find(sheets, sheet.PreSheetId, &Response::HomePanelMission::SheetId);
  return (before == sheets.end() ? "" : before->Name) + "クリアで解放されます";
}

}  // namespace

HomeModel::Home Home::GetHome(const Response::HomeData& data) const {
  const auto homeBanner = [](const auto& setting) { return HomeModel::HomeBanner{BannerOf(setting), setting.HomeBannerId}; };
  // Campaign banners also take the current time, hence the capture of `this` that home banners do
  // without.
  const auto campaignBanner = [this](const auto& setting) {
    return HomeModel::CampaignBanner{BannerOf(setting), setting.CampaignBannerId, from_.time.Now()};
  };
  return {.HomeBanners = ByPriority(TranslateAll(data.HomeBannerSettings, homeBanner)),
          .CampaignBanners = ByPriority(TranslateAll(data.CampaignBannerSettings, campaignBanner)),
          .PanelMissionBanners = GetPanelMissionBanners(data),
          .EventLineups = TranslateAll(data.EventLineups, TranslateEventLineup),
          .EventCalendar = {TranslateAll(data.EventCalendars.Quest, CalendarEventOf),
                            TranslateAll(data.EventCalendars.Gacha, CalendarEventOf)},
          .PromotionalShopItems = GetPromotionalShopItems(data.ModalItems),
          .BadgeNotifications = GetBadgeNotifications(data),
          .IsSeasonPass = data.IsSeasonPass};
}

std::vector<HomeModel::PanelMissionBanner> Home::GetPanelMissionBanners(const Response::HomeData& data) const {
  // The return type is spelled out because a lambda cannot deduce one from a braced list.
  auto banners = TranslateAll(data.PanelMissions, [&](const auto& sheet) -> HomeModel::PanelMissionBanner {
    // `NotReceivedCount` is the answer's single campaign count, so all sheets carry the same
    // number. The unlock text needs the whole list to find the preceding sheet.
    return {.SheetId = sheet.SheetId,
            .PreSheetId = sheet.PreSheetId,
            .Name = sheet.Name,
            .HeaderImage = sheet.HeaderImage,
            .Priority = sheet.Priority,
            .StartDate = LenientDate(sheet.StartDate),
            .EndDate = LenientDate(sheet.EndDate),
            .CloseDate = LenientDate(sheet.CloseDate),
            .IsComplete = sheet.IsComplete != 0,
            .IsUnlock = sheet.IsUnlock != 0,
            .UnlockText = UnlockText(data.PanelMissions, sheet),
            .NotReceivedCount = data.Badges.CampaignCount,
            .NowDateTime = from_.time.Now()};
  });
  // The pair puts unfinished sheets first, as false sorts before true, and priority decides within
  // each half: an unfinished sheet of priority 9 precedes a finished one of priority 1.
  std::ranges::stable_sort(banners, {}, [](const auto& banner) { return std::pair(banner.IsComplete, banner.Priority); });
  return banners;
}

std::vector<Domain::Home::Model::BadgeNotification> Home::GetBadgeNotifications(const Response::HomeData& data) const {
  using Type = Domain::Home::Model::BadgeNotificationType;
  // True as soon as one row is unseen. `all_of` holds for an empty list, so a player who owns
  // nothing gets no badge.
  const auto anyUnseen = [](const auto& store, auto isSeen) { return !std::ranges::all_of(store.GetList(), isSeen); };
  const auto& badges = data.Badges;
  const int gacha = badges.Gacha.GachaLineupId;
  // The binding goes by the order in which the members of `Exchange` are declared, not by name.
  // Swapping them there would silently swap the two exchange badges.
  const auto [pointShop, coinShop] = badges.Exchange;
  // An entry holds a flag, a count, or a flag with the id it was judged by. That id is the same
  // one passed to the seen check, so the two must be changed together. A free roll lights the
  // gacha badge even for a lineup already seen.
  return {
      {Type::Profile, anyUnseen(from_.emblems, [this](const auto& row) { return from_.seenEmblems.IsEmblem(row->EmblemId); })},
      {Type::Attachment,
       anyUnseen(from_.gadgets, [this](const auto& row) { return from_.seenGadgets.IsRegisteredUserGadget(row->GadgetId); })},
      {Type::Unit,
       anyUnseen(from_.units, [this](const auto& row) { return from_.seenUnits.IsRegisteredUserUnit(row->UnitID.Value()); })},
      {Type::Quest, from_.quests.AnyNewQuest(TranslateAll(data.EventLineups, [](const auto& event) { return event.EventId; }))},
      {Type::Mission, badges.MissionCount},
      {Type::PresentBox, badges.PresentCount},
      {Type::Notice, !from_.seenNotice.IsRegisteredUserNewNotice(badges.NoticeId), badges.NoticeId},
      {Type::Gacha, !from_.seenGachas.IsRegisteredUserNewGacha(gacha) || badges.Gacha.CanRollFreeGacha, gacha},
      {Type::Shop, !from_.seenShops.IsRegisteredUserNewShopLineup(badges.ShopId), badges.ShopId},
      {Type::ExchangeGachaPoint, !from_.seenShops.IsRegisteredUserNewExchangeGachaPointLineup(pointShop), pointShop},
      {Type::ExchangeUnitCoin, !from_.seenShops.IsRegisteredUserNewExchangeUnitCoinLineup(coinShop), coinShop},
      {Type::Campaign, badges.CampaignCount > 0},
      {Type::SeasonPass, badges.SeasonPassCount},
  };
}

std::vector<HomeModel::PromotionalShopItem> Home::GetPromotionalShopItems(const std::vector<Response::ModalItem>& items) const {
  // Translated once, ahead of the loop, since each item searches the same tabs.
  const auto tabs = from_.shop.TranslateShopTabs();
  return TranslateAll(items, [&](const Response::ModalItem& item) -> HomeModel::PromotionalShopItem {
    // The tab is needed only for the item's size. Without one the item is still returned, with the
    // default size and a warning.
    const auto tab = std::ranges::find(tabs, item.ShopLineupId, &ShopModel::ShopTab::LineupId);
    if (tab == tabs.end()) Log::Warning("The promoted lineup {} has no shop tab.", item.ShopLineupId);
    // `EndDate` stays empty if it cannot be read, unlike the banners' dates. `PurchaseCountLimit`
    // is the overall maximum, while `UserPurchaseCountLimit` is what remains of it.
    return {.ShopDiamondItemId = item.ShopDiamondItemId,
            .IsCostPaid = item.IsCostPaid == 1,
            .CostAmount = item.CostAmount,
            .ShopType = item.ShopType,
            .PurchaseCountLimit = item.PurchaseCountMax,
            .Name = item.Name,
            .Description = item.Description,
            .EndDate = DateTime::TryParse(item.EndDate),
            .ShopLineupId = item.ShopLineupId,
            .Priority = item.Priority,
            .ImageName = item.ImageName,
            .UserPurchaseCountLimit = item.RemainingPurchaseCount,
            .ItemSize = ToNumber(tab == tabs.end() ? ShopModel::ShopItemSize::Default : tab->ItemSize)};
  });
}

}  // namespace Vorlan::Data::Translation
