#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "Domain/Menu/CycleEventMenu/Model/CycleEventData.h"
#include "Domain/Menu/CycleEventMenu/Model/EventMission.h"
#include "Domain/Quest/Model/Quest.h"

namespace Vorlan::Domain::Menu::CycleEventMenu::Model {

/// The open event, which the screens of the home scene share and keep up to date. It is empty until the quest menu fills it.
struct CycleEvent {
  static constexpr std::uint64_t PointsPerRoll = 300;
  static constexpr std::uint64_t MaxRollsAtOnce = 25;
  /// From this many rolls on a sheet, the roulette shows its confirmation view.
  static constexpr int ConfirmModeRollCount = 25;

  std::optional<CycleEventData> EventData;
  Model::UserEventData UserEventData;
  Quest::Model::QuestPtr SelectedEventQuestInfo;
  std::vector<Quest::Model::QuestPtr> EventQuestInfoList;

  /// None before the first roll and while a request is out.
  std::optional<RollRouletteResultInfo> RouletteResult;
  /// The roll of that result that is being shown.
  int LocalCurrentRollCount = 0;
  /// The loop of the sheet that is being shown.
  int LoopCount = 0;
  std::vector<BingoLineData> LocalBeforeOpenedBingoLineList;
  std::vector<BingoLineData> LocalAfterOpenedBingoLineList;
  std::vector<int> LocalBeforeHitSquareIds;

  Model::EventMissionData EventMissionData;
  EventMissionCategory MissionCategory = EventMissionCategory::Event;
  bool IsReceivedPage = false;

  /// 0 while no event is open.
  [[nodiscard]] int EventId() const { return EventData ? EventData->EventId : 0; }
  [[nodiscard]] int SheetId() const { return UserEventData.GetBingoSheetId(EventId()); }

  /// The points that pay for whole rolls.
  [[nodiscard]] std::uint64_t LocalNeedPoint() const {
    return UserEventData.GetEventPoint(EventId()) / PointsPerRoll * PointsPerRoll;
  }
  [[nodiscard]] int LocalRollableCount() const {
    return static_cast<int>(std::min(LocalNeedPoint() / PointsPerRoll, MaxRollsAtOnce));
  }

  /// Whether rolls of the result remain to be shown.
  [[nodiscard]] bool IsLocalRollableRoulette() const {
    return RouletteResult && LocalCurrentRollCount < RouletteResult->RollCount;
  }
  [[nodiscard]] bool IsConfirmMode() const { return UserEventData.GetRouletteRollCount(EventId()) >= ConfirmModeRollCount; }
  void IncrementLocalRemainRollCount() { ++LocalCurrentRollCount; }
};
using ICycleEvent = CycleEvent;

}  // namespace Vorlan::Domain::Menu::CycleEventMenu::Model
