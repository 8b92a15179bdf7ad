#pragma once

#include "Data/Api/Response/CommonRecords.h"
#include "Data/Api/Response/JsonResponseBase.h"
#include "Data/DataStore/Master/QuestRows.h"

namespace Vorlan::Data::Api::Response {

/// A limited quest on offer, with the challenges that are left.
struct LimitedQuest : DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Limited> {
  std::string StartDate;
  std::string EndDate;
  int ChallengeLimit = 0;
  int RemainingCount = 0;
  VORLAN_DERIVED_FIELDS(QuestRow, StartDate, EndDate, ChallengeLimit, RemainingCount)
};

using RewardData = ItemAmount;
using UnitData = UnitGrowth;

struct StageRewardData {
  int ClearCoin = 0;
  std::optional<std::vector<RewardData>> ClearRankCompleteRewards;
  std::optional<std::vector<RewardData>> ClearRankRewards;
  std::optional<std::vector<RewardData>> QuestRewards;
  std::optional<std::vector<RewardData>> FirstClearRewards;
  std::optional<std::vector<RewardData>> AdditionalRewards;
  std::uint64_t EventPoint = 0;
  VORLAN_FIELDS(ClearCoin, ClearRankCompleteRewards, ClearRankRewards, QuestRewards, FirstClearRewards, AdditionalRewards,
                EventPoint)
};

/// The player levels gained and the stamina that they restored.
struct PlayerLevelUpData {
  int PlayerLevelUpValue = 0;
  int HealValue = 0;
  VORLAN_FIELDS(PlayerLevelUpValue, HealValue)
};

/// What a win, a skip or an automatic run brought. Only the limited kind sends `LimitedQuests`; fewer than 2 `Laps` count as one.
struct WinBattleResultData {
  std::optional<std::vector<UnitData>> Units;
  std::optional<StageRewardData> Rewards;
  std::optional<std::vector<int>> UpdateClearRank;
  std::optional<PlayerLevelUpData> PlayerLevelUp;
  std::optional<std::vector<LimitedQuest>> LimitedQuests;
  int IsPassEffect = 0;
  int Laps = 0;
  VORLAN_FIELDS(Units, Rewards, UpdateClearRank, PlayerLevelUp, LimitedQuests, IsPassEffect, Laps)
};
using WinBattleResultApiResponse = ApiResponse<WinBattleResultData>;
using WinLimitedBattleResultApiResponse = WinBattleResultApiResponse;

struct UseStaminaItemData {
  int HealValue = 0;
  VORLAN_FIELDS(HealValue)
};
using UseStaminaItemApiResponse = ApiResponse<UseStaminaItemData>;

struct LimitedLineupsData {
  std::optional<std::vector<LimitedQuest>> LimitedQuests;
  VORLAN_FIELDS(LimitedQuests)
};
using LimitedLineupsApiResponse = ApiResponse<LimitedLineupsData>;

/// A chapter of event stories in the story book.
struct EventQuestScenarioLineup {
  int Id = 0;
  int ScenarioLineupId = 0;
  int ScenarioGroupId = 0;
  std::string BannerImage;
  std::string UnlockDate;
  VORLAN_FIELDS(Id, ScenarioLineupId, ScenarioGroupId, BannerImage, UnlockDate)
};

struct EventQuestScenarioLineupsData {
  std::vector<EventQuestScenarioLineup> EventQuestScenarioLineups;
  VORLAN_FIELDS(EventQuestScenarioLineups)
};
using EventQuestScenarioLineupsResponse = ApiResponse<EventQuestScenarioLineupsData>;

}  // namespace Vorlan::Data::Api::Response
