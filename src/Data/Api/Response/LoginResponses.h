/*
 * Holds what a login brings: the tokens, the account and device details, the login bonuses and the
 * passes held. A bonus nests its sheet and two lists of day rewards, one plain and one for
 * adverts, which share the cell that places a reward on the sheet. The list answer has the same
 * bonus type as the login, so both can go through the same code.
 */
#pragma once

#include "Data/Api/Response/CommonRecords.h"
#include "Data/Api/Response/JsonResponseBase.h"

namespace Vorlan::Data::Api::Response {

struct LoginBonusSheetGroup {
  int Id = 0;
  int LoginBonusSheetGroupId = 0;
  int SequenceNum = 0;
  int LoginBonusRewardGroupId = 0;
  int LoginBonusAdRewardGroupId = 0;
  int BackGroundId = 0;
  std::int64_t UnitId = 0;
  std::int64_t UnitEnemyId = 0;
  VORLAN_FIELDS(Id, LoginBonusSheetGroupId, SequenceNum, LoginBonusRewardGroupId, LoginBonusAdRewardGroupId, BackGroundId, UnitId,
                UnitEnemyId)
};

/// A day's reward and where it stands on the sheet.
struct LoginBonusCell : ItemAmount {
  int Id = 0;
  int SequenceNum = 0;
  int PosX = 0;
  int PosY = 0;
  int Scale = 0;
  int IsDisplayAmountText = 0;
  int IsReceived = 0;
  VORLAN_DERIVED_FIELDS(ItemAmount, Id, SequenceNum, PosX, PosY, Scale, IsDisplayAmountText, IsReceived)
};

// Apart from its group id this matches the advert reward, yet the two are separate types, so that
// one cannot be passed for the other by mistake.
struct LoginBonusReward : LoginBonusCell {
  int LoginBonusRewardGroupId = 0;
  VORLAN_DERIVED_FIELDS(LoginBonusCell, LoginBonusRewardGroupId)
};

/// What watching an advert adds to a day's reward.
struct LoginBonusAdReward : LoginBonusCell {
  int LoginBonusAdRewardGroupId = 0;
  VORLAN_DERIVED_FIELDS(LoginBonusCell, LoginBonusAdRewardGroupId)
};

// `IsLoop`, `IsAdReward` and `IsAdRewardReceive` are flags sent as numbers. The last two are
// separate facts, so test the one that is meant.
struct LoginBonusBase : Period {
  int Id = 0;
  int LoginBonusSettingId = 0;
  int LoginBonusSheetGroupId = 0;
  std::string LoginBonusName;
  int Priority = 0;
  int IsLoop = 0;
  Response::LoginBonusSheetGroup LoginBonusSheetGroup;
  std::vector<LoginBonusReward> LoginBonusRewards;
  std::vector<LoginBonusAdReward> LoginBonusAdRewards;
  int RewardSequenceNum = 0;
  int IsAdRewardReceive = 0;
  int IsAdReward = 0;
  VORLAN_DERIVED_FIELDS(Period, Id, LoginBonusSettingId, LoginBonusSheetGroupId, LoginBonusName, Priority, IsLoop,
                        LoginBonusSheetGroup, LoginBonusRewards, LoginBonusAdRewards, RewardSequenceNum, IsAdRewardReceive,
                        IsAdReward)
};

struct UsefulPassEffect {
  int EffectType = 0;
  int EffectValue = 0;
  VORLAN_FIELDS(EffectType, EffectValue)
};

/// A pass that the player holds; the end "0000-00-00 00:00:00" never comes.
struct UsefulPass {
  int UsefulPassId = 0;
  std::string EndGameDate;
  std::string Name;
  std::vector<UsefulPassEffect> Effect;
  VORLAN_FIELDS(UsefulPassId, EndGameDate, Name, Effect)
};

// `Redaction::Body` finds both tokens by their keys. Renaming either field means changing
// `SecretKeys` too, or the token would show in the log.
struct LoginData {
  std::string Token;
  std::string RefreshToken;
  // Belongs to `Token`, as `RefreshExpireDate` does to `RefreshToken`. Both are text and need
  // parsing before they are compared with a time.
  std::string ExpireDate;
  std::string RefreshExpireDate;
  int UserId = 0;
  int UserType = 0;
  int UserStatus = 0;
  int Version = 0;
  std::string Language;
  std::string CountryCode;
  std::string DeviceId;
  std::string DeviceName;
  std::string DeviceOsVersion;
  std::string DeviceModelName;
  std::string DeviceManufacturerName;
  // Absent and empty are different states here, so check the optional before looping.
  std::optional<std::vector<LoginBonusBase>> LoginBonus;
  std::optional<std::vector<UsefulPass>> UsefulPassList;
  VORLAN_FIELDS(Token, RefreshToken, ExpireDate, RefreshExpireDate, UserId, UserType, UserStatus, Version, Language, CountryCode,
                DeviceId, DeviceName, DeviceOsVersion, DeviceModelName, DeviceManufacturerName, LoginBonus, UsefulPassList)
};
using LoginApiResponse = ApiResponse<LoginData>;

struct LoginBonusListData {
  std::optional<std::vector<LoginBonusBase>> LoginBonus;
  VORLAN_FIELDS(LoginBonus)
};
using LoginBonusListApiResponse = ApiResponse<LoginBonusListData>;

struct LoginBonusAdRewardData {
  // A single reward despite its name, and optional, so an answer can succeed without one.
  std::optional<LoginBonusAdReward> LoginBonusAdRewardGroup;
  VORLAN_FIELDS(LoginBonusAdRewardGroup)
};
using LoginBonusAdRewardApiResponse = ApiResponse<LoginBonusAdRewardData>;

}  // namespace Vorlan::Data::Api::Response
