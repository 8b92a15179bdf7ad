/*
 * Models missions of three kinds, normal, event and panel, on a common base that holds the text,
 * progress and rewards. The answers to receiving a reward extend the matching list answers, so
 * they can bring the lists along with what was paid out. Panels sit on a dated sheet, whose base
 * part the home answer reuses without the panels.
 */
#pragma once

#include "Data/Api/Response/CommonRecords.h"
#include "Data/Api/Response/JsonResponseBase.h"

namespace Vorlan::Data::Api::Response {

struct MissionReward : ItemAmount {
  int RewardGroupId = 0;
  int Priority = 0;
  VORLAN_DERIVED_FIELDS(ItemAmount, RewardGroupId, Priority)
};

/// What the missions of all kinds hold. `ToTransition` is an app link to where the mission can be done.
struct Mission {
  int MissionId = 0;
  std::string MissionText;
  int MissionCategory = 0;
  int Progress = 0;
  // Stays 0 when it is not sent, so check it before dividing `Progress` by it. With 3 of 5 done,
  // the share is 0.6 only in floating point; int division gives 0.
  int Goal = 0;
  std::string ToTransition;
  std::vector<MissionReward> MissionRewards;
  VORLAN_FIELDS(MissionId, MissionText, MissionCategory, Progress, Goal, ToTransition, MissionRewards)
};

// `IsReceived` is a bool here but an int in `EventMission` and `Panel`, which is why it is not
// part of `Mission`.
struct NormalMission : Mission {
  bool IsReceived = false;
  std::string EndDate;
  VORLAN_DERIVED_FIELDS(Mission, IsReceived, EndDate)
};

struct MissionNormalListData {
  std::optional<std::vector<NormalMission>> NormalMissions;
  std::optional<std::vector<NormalMission>> NormalAchievementMissions;
  std::optional<std::vector<NormalMission>> NormalDailyMissions;
  std::optional<std::vector<NormalMission>> NormalWeeklyMissions;
  VORLAN_FIELDS(NormalMissions, NormalAchievementMissions, NormalDailyMissions, NormalWeeklyMissions)
};
using MissionNormalListApiResponse = ApiResponse<MissionNormalListData>;

// Any of the four inherited lists may be absent, which is not the same as empty: replacing a shown
// list with a missing one would clear it.
struct MissionNormalReceiveData : MissionNormalListData {
  std::optional<std::vector<MissionReward>> ReceivedRewards;
  VORLAN_DERIVED_FIELDS(MissionNormalListData, ReceivedRewards)
};
using MissionNormalReceiveApiResponse = ApiResponse<MissionNormalReceiveData>;

struct EventMission : Mission {
  int IsReceived = 0;
  std::string EndDate;
  VORLAN_DERIVED_FIELDS(Mission, IsReceived, EndDate)
};

struct CycleEventMissionData {
  std::optional<std::vector<EventMission>> EventMissions;
  std::optional<std::vector<EventMission>> EventDailyMissions;
  VORLAN_FIELDS(EventMissions, EventDailyMissions)
};
using CycleEventMissionDataApiResponce = ApiResponse<CycleEventMissionData>;

struct ReceiveCycleEventMissionData : CycleEventMissionData {
  std::optional<std::vector<MissionReward>> ReceivedRewards;
  VORLAN_DERIVED_FIELDS(CycleEventMissionData, ReceivedRewards)
};
using ReceiveCycleEventMissionApiResponse = ApiResponse<ReceiveCycleEventMissionData>;

struct Panel : Mission {
  int Id = 0;
  int Slot = 0;
  std::string Label;
  int IsReceived = 0;
  VORLAN_DERIVED_FIELDS(Mission, Id, Slot, Label, IsReceived)
};

/// What opening a sheet has just paid out. `Slots` holds mission ids.
struct PanelReceived {
  // Compare these with `MissionId`, not with `Slot` or `Id`. For a panel with `Slot` 3 and
  // `MissionId` 501, the entry is 501.
  std::optional<std::vector<int>> Slots;
  std::optional<std::vector<MissionReward>> Rewards;
  VORLAN_FIELDS(Slots, Rewards)
};

// `CloseDate` stands beside the inherited `EndDate`, so a sheet has two closing dates that must be
// kept apart. `HomePanelMission` extends this type as well.
struct PanelSheet : Period {
  int SheetId = 0;
  int PreSheetId = 0;
  std::string Name;
  std::string HeaderImage;
  int Priority = 0;
  std::string CloseDate;
  VORLAN_DERIVED_FIELDS(Period, SheetId, PreSheetId, Name, HeaderImage, Priority, CloseDate)
};

/// A sheet with its panels; the last of `Missions` stands for completing the sheet.
struct PanelMission : PanelSheet {
  int Id = 0;
  std::string CompleteImage;
  std::string CompleteRewardImage;
  std::vector<Panel> Missions;
  std::optional<PanelReceived> Received;
  VORLAN_DERIVED_FIELDS(PanelSheet, Id, CompleteImage, CompleteRewardImage, Missions, Received)
};

struct MissionPanelData {
  // One sheet despite the plural name; `HomeData` has a list under the same name.
  std::optional<PanelMission> PanelMissions;
  VORLAN_FIELDS(PanelMissions)
};
using MissionPanelApiResponse = ApiResponse<MissionPanelData>;

}  // namespace Vorlan::Data::Api::Response
