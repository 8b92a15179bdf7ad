#pragma once

#include "Data/DataStore/Master/Table.h"

namespace Vorlan::Data::DataStore::Master {

/// A server text that takes the place of a built-in one.
struct GameStringRow {
  std::string StringKey;
  std::string Body;
  VORLAN_FIELDS(StringKey, Body)
  [[nodiscard]] auto GetPrimaryKey() const { return StringKey; }
};
using GameStrings = Table<"GameStrings", GameStringRow>;

/// What the connecting screen may show between two dates; "0000-00-00 00:00:00" is no bound.
struct LoadingEntryRow {
  int Id = 0;
  std::string Title;
  std::string Description;
  int Weight = 0;
  int IsShow = 0;
  std::string StartDate;
  std::string EndDate;
  VORLAN_FIELDS(Id, Title, Description, Weight, IsShow, StartDate, EndDate)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};

struct LoadingBannerRow : LoadingEntryRow {
  int LoadingBannerId = 0;
  std::string BannerImageName;
  VORLAN_FIELDS(Id, LoadingBannerId, Title, Description, BannerImageName, Weight, IsShow, StartDate, EndDate)
};
using LoadingBanners = Table<"LoadingBanners", LoadingBannerRow>;

struct LoadingHintRow : LoadingEntryRow {
  int LoadingHintId = 0;
  VORLAN_FIELDS(Id, LoadingHintId, Title, Description, Weight, IsShow, StartDate, EndDate)
};
using LoadingHints = Table<"LoadingHints", LoadingHintRow>;

struct HomeBannerSettingRow {
  int HomeBannerId = 0;
  int Type = 0;
  std::string Link;
  std::string Image;
  std::string StartDate;
  std::string EndDate;
  int Priority = 0;
  VORLAN_FIELDS(HomeBannerId, Type, Link, Image, StartDate, EndDate, Priority)
  [[nodiscard]] auto GetPrimaryKey() const { return HomeBannerId; }
};
using HomeBannerSettings = Table<"HomeBannerSettings", HomeBannerSettingRow>;

/// The title screen's picture and music for a season.
struct TitleSettingRow {
  int Id = 0;
  int TitleSettingsId = 0;
  std::string StartDate;
  std::string EndDate;
  std::string Bgm;
  std::string ImageName;
  VORLAN_FIELDS(Id, TitleSettingsId, StartDate, EndDate, Bgm, ImageName)
  [[nodiscard]] auto GetPrimaryKey() const { return TitleSettingsId; }
};
using TitleSettings = Table<"TitleSettings", TitleSettingRow>;

/// A forbidden word, as a pattern, and what replaces it.
struct NgWordChangeRow {
  int Id = 0;
  std::string TargetStr;
  std::string ChangeStr;
  VORLAN_FIELDS(Id, TargetStr, ChangeStr)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};
using NgWordChanges = Table<"NgWordChanges", NgWordChangeRow>;

/// What opens a quest: a chapter and quest to clear, or a player level.
struct UnlockSettingRow {
  int UnlockSettingId = 0;
  int UnlockConditionType = 0;
  int UnlockConditionValue1 = 0;
  int UnlockConditionValue2 = 0;
  VORLAN_FIELDS(UnlockSettingId, UnlockConditionType, UnlockConditionValue1, UnlockConditionValue2)
  [[nodiscard]] auto GetPrimaryKey() const { return UnlockSettingId; }
};
using UnlockSettings = Table<"UnlockSettings", UnlockSettingRow>;

}  // namespace Vorlan::Data::DataStore::Master
