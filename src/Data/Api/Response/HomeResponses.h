/*
 * Gathers what the home screen shows in one payload, and adds those of the present box, the
 * profile and serial codes. The home payload reuses the event, panel sheet and shop offer records
 * of the other answers, so a change to one of those reaches this screen too. Banners, sheets and
 * calendar entries take their opening dates from `Period`, while presents extend `ItemAmount`.
 */
#pragma once

#include "Data/Api/Response/CycleEventResponses.h"
#include "Data/Api/Response/MissionResponses.h"
#include "Data/Api/Response/ShopResponses.h"

namespace Vorlan::Data::Api::Response {

// The part that home and campaign banners share. Each of the two adds just its own id, so a field
// added here appears in both.
struct BannerSetting : Period {
  int Id = 0;
  int TransitionType = 0;
  std::string ToTransition;
  std::string ImageName;
  int UnlockSettingId = 0;
  int Priority = 0;
  VORLAN_DERIVED_FIELDS(Period, Id, TransitionType, ToTransition, ImageName, UnlockSettingId, Priority)
};

struct HomeBannerSetting : BannerSetting {
  int HomeBannerId = 0;
  VORLAN_DERIVED_FIELDS(BannerSetting, HomeBannerId)
};

struct CampaignBannerSetting : BannerSetting {
  int CampaignBannerId = 0;
  VORLAN_DERIVED_FIELDS(BannerSetting, CampaignBannerId)
};

// Extends the bare `PanelSheet` and not `PanelMission`, so it tells how a sheet stands but has no
// panels. Those come with `MissionPanelData`.
struct HomePanelMission : PanelSheet {
  int IsComplete = 0;
  int IsUnlock = 0;
  VORLAN_DERIVED_FIELDS(PanelSheet, IsComplete, IsUnlock)
};

// Has two spans: the inherited dates and a separate one for the rewards. Pick the pair that fits
// the question, since one may be over while the other still runs.
struct CalendarEntry : Period {
  int TargetType = 0;
  int TargetId = 0;
  std::string Name;
  std::string BannerImageName;
  std::string RewardStartDate;
  std::string RewardEndDate;
  VORLAN_DERIVED_FIELDS(Period, TargetType, TargetId, Name, BannerImageName, RewardStartDate, RewardEndDate)
};

struct EventCalendars {
  std::vector<CalendarEntry> Gacha;
  std::vector<CalendarEntry> Quest;
  VORLAN_FIELDS(Gacha, Quest)
};

/// A shop offer that the home screen promotes.
struct ModalItem : DiamondOffer {
  int Priority = 0;
  VORLAN_DERIVED_FIELDS(DiamondOffer, Priority)
};

struct GachaBadge {
  int GachaLineupId = 0;
  bool CanRollFreeGacha = false;
  VORLAN_FIELDS(GachaLineupId, CanRollFreeGacha)
};

struct ExchangeBadge {
  int GachaPointLineupId = 0;
  int UnitCoinLineupId = 0;
  VORLAN_FIELDS(GachaPointLineupId, UnitCoinLineupId)
};

// Mixes counts with ids: `NoticeId`, `ShopId` and the ids in `Gacha` and `Exchange` are no amounts
// and must not be added to a badge's number.
struct HomeBadges {
  int MissionCount = 0;
  int PresentCount = 0;
  int NoticeId = 0;
  GachaBadge Gacha;
  int ShopId = 0;
  ExchangeBadge Exchange;
  int CampaignCount = 0;
  int SeasonPassCount = 0;
  VORLAN_FIELDS(MissionCount, PresentCount, NoticeId, Gacha, ShopId, Exchange, CampaignCount, SeasonPassCount)
};

struct HomeData {
  std::vector<HomeBannerSetting> HomeBannerSettings;
  std::vector<CampaignBannerSetting> CampaignBannerSettings;
  std::vector<HomePanelMission> PanelMissions;
  bool IsSeasonPass = false;
  std::vector<EventLineup> EventLineups;
  // Qualified because the member bears the name of its type; C++ does not let a name change its
  // meaning within a class.
  Response::EventCalendars EventCalendars;
  std::vector<ModalItem> ModalItems;
  HomeBadges Badges;
  VORLAN_FIELDS(HomeBannerSettings, CampaignBannerSettings, PanelMissions, IsSeasonPass, EventLineups, EventCalendars, ModalItems,
                Badges)
};
using HomeApiResponse = ApiResponse<HomeData>;

struct PresentEntry : ItemAmount {
  int Id = 0;
  int ExtendValue = 0;
  int IsReceived = 0;
  std::string ReceivedAt;
  std::string ExpiresDate;
  std::string Comment;
  std::string CreatedAt;
  VORLAN_DERIVED_FIELDS(ItemAmount, Id, ExtendValue, IsReceived, ReceivedAt, ExpiresDate, Comment, CreatedAt)
};

/// One page of the present box; pages count from 1.
struct PresentListData {
  int CurrentPage = 0;
  int From = 0;
  int LastPage = 0;
  int PerPage = 0;
  int To = 0;
  // Optional, so that a total that was not sent can be told from a total of 0.
  std::optional<int> Total;
  std::vector<PresentEntry> Data;
  VORLAN_FIELDS(CurrentPage, From, LastPage, PerPage, To, Total, Data)
};
using PresentListApiResponse = ApiResponse<PresentListData>;

struct PresentReceiveResult {
  int NotReceiveCount = 0;
  std::vector<ItemAmount> ReceiveItems;
  VORLAN_FIELDS(NotReceiveCount, ReceiveItems)
};

struct PresentBadges {
  int PresentCount = 0;
  VORLAN_FIELDS(PresentCount)
};

// Also a page of the present box, so code that takes a `PresentListData` by reference can show it.
// Passing it by value would cut off the result and the badges.
struct PresentReceiveData : PresentListData {
  PresentReceiveResult ReceiveResult;
  PresentBadges Badges;
  VORLAN_DERIVED_FIELDS(PresentListData, ReceiveResult, Badges)
};
using PresentReceiveApiResponse = ApiResponse<PresentReceiveData>;

/// A play statistic that the profile can show.
struct PlayInfo {
  int PlayInfoType = 0;
  std::string Name;
  std::int64_t Value = 0;
  VORLAN_FIELDS(PlayInfoType, Name, Value)
};

/// The two places and `PlayInfoTypes` are numbers joined by "_".
struct ProfileInfo {
  std::string Name;
  std::int64_t FavoriteUnitId = 0;
  std::string ProfileUnitPlace;
  std::string HomeUnitPlace;
  int EmblemId1 = 0;
  int EmblemId2 = 0;
  int PlayInfoType1 = 0;
  int PlayInfoType2 = 0;
  // For example, "3_7" stands for the types 3 and 7, so split it before comparing it with a
  // `PlayInfoType`.
  std::string PlayInfoTypes;
  std::vector<Response::PlayInfo> PlayInfo;
  VORLAN_FIELDS(Name, FavoriteUnitId, ProfileUnitPlace, HomeUnitPlace, EmblemId1, EmblemId2, PlayInfoType1, PlayInfoType2,
                PlayInfoTypes, PlayInfo)
};

struct UserProfileData {
  // Lies behind two optionals, `Result` and this one, and both need a check.
  std::optional<Response::ProfileInfo> ProfileInfo;
  VORLAN_FIELDS(ProfileInfo)
};
using UserProfileApiResponse = ApiResponse<UserProfileData>;

// `IsSucceeded` looks at the envelope's `Code` alone, so a successful answer still needs its
// `RewardResult` read.
struct SerialCodeData {
  int RewardResult = 0;
  std::string Text;
  VORLAN_FIELDS(RewardResult, Text)
};
using SerialCodeApiResponse = ApiResponse<SerialCodeData>;

}  // namespace Vorlan::Data::Api::Response
