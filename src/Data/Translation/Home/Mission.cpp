/*
 * Translates normal missions into lists by kind and page, and panel sheets into a grid with a
 * separate completion panel. Full answers and receipts share ListsOf; they differ in whether a
 * kind that is absent from the answer still produces lists. Rewards go through the shared reward
 * translator in both halves.
 */
#include "Data/Translation/Home/Mission.h"

#include <algorithm>

#include "Core/Log.h"
#include "Data/Translation/Answers.h"

namespace Vorlan::Data::Translation {

namespace Response = Api::Response;
using HomeModel::MissionPageType;
using HomeModel::MissionType;

// The lists come out grouped by kind, in the order of the table below, with one list per page type
// inside each kind.
HomeModel::MissionLists Mission::ListsOf(const Response::MissionNormalListData& data, bool withAbsentKinds) const {
  HomeModel::MissionLists lists;
  for (const auto& [type, records] : {std::pair(MissionType::Main, &data.NormalMissions),
                                      {MissionType::Daily, &data.NormalDailyMissions},
                                      {MissionType::Weekly, &data.NormalWeeklyMissions},
                                      {MissionType::Achievement, &data.NormalAchievementMissions}}) {
    // After a receipt an absent kind is skipped, so it cannot be taken for a kind that has become
    // empty. A kind that is present but has no missions still gets its lists.
    if (!*records && !withAbsentKinds) continue;
    for (const auto page : EnumValues<MissionPageType>())
      lists.push_back(TranslateMissionList(type, page, records->value_or(std::vector<Response::NormalMission>())));
  }
  return lists;
}

// The totals cover all records of the kind while Missions holds those of one page. Take three
// missions: 5/5 received, 5/5 not received and 2/5 not received. Both pages report TotalNum 3 and
// ClearedNum 2, but the Received page lists one mission and the other page two.
HomeModel::MissionList Mission::TranslateMissionList(MissionType type, MissionPageType page,
                                                     const std::vector<Response::NormalMission>& records) const {
  HomeModel::MissionList list{.MissionType = type, .MissionPageType = page, .TotalNum = static_cast<int>(records.size())};
  // The first record's end date stands for the whole list; an empty list keeps ExpiredDate unset.
  if (!records.empty()) list.ExpiredDate = DateTime::TryParse(records.front().EndDate);
  for (const auto& record : records) {
    // Must stay above the page filter, or missions of the other page would drop out of the cleared
    // count.
    if (record.Progress >= record.Goal) ++list.ClearedNum;
    if (record.IsReceived != (page == MissionPageType::Received)) continue;
    list.Missions.push_back({.MissionId = record.MissionId,
                             .MissionText = record.MissionText,
                             .MissionCategory = record.MissionCategory,
                             .Progress = record.Progress,
                             .Goal = record.Goal,
                             .Rewards = RewardsOf(rewards_, record.MissionRewards),
                             .IsReceived = record.IsReceived,
                             .ToTransition = record.ToTransition});
  }
  return list;
}

// Kinds missing from the receipt are left out of the lists instead of appearing empty.
HomeModel::NormalMissionReceived Mission::TranslateReceived(const Response::MissionNormalReceiveData& data) const {
  return {RewardsOf(rewards_, data.ReceivedRewards), ListsOf(data, false)};
}

HomeModel::PanelMission Mission::TranslatePanelMission(const Response::PanelMission& sheet) const {
  // The code below takes the last panel off with back and pop_back, which are undefined on an
  // empty vector.
  if (sheet.Missions.empty()) Fail("The panel sheet {} has no missions.", sheet.SheetId);
  auto panels = TranslateAll(sheet.Missions, [&](const auto& panel) { return TranslatePanelMissionPanel(sheet.SheetId, panel); });
  // The last mission of the sheet is the completion panel and not part of the grid. A sheet of 10
  // missions gives 9 panels and one CompletePanel, so the server's order matters.
  auto completion = std::move(panels.back());
  panels.pop_back();
  // A sheet without a receipt is treated like one with an empty receipt, which leaves the list of
  // newly cleared slots empty.
  const auto received = sheet.Received.value_or(Response::PanelReceived());
  // Initializers run in order, so the size is read before the panels are moved away. IsComplete
  // counts over the raw missions and therefore includes the completion panel.
  return {.SheetId = sheet.SheetId,
          .PanelMissionSize = HomeModel::GetSize(static_cast<int>(panels.size())),
          .IsComplete = std::ranges::count(sheet.Missions, 0, &Response::Panel::IsReceived) == 0,
          .CompleteImage = sheet.CompleteImage,
          .CompleteRewardImage = sheet.CompleteRewardImage,
          .Panels = std::move(panels),
          .CompletePanel = std::move(completion),
          .NewClearMissionIds = received.Slots.value_or(std::vector<int>()),
          .NewReceivedRewards = RewardsOf(rewards_, received.Rewards),
          .EndDate = DateTime::TryParse(sheet.EndDate),
          .CloseDate = DateTime::TryParse(sheet.CloseDate)};
}

// The sheet id is passed in so that a panel can name its sheet on its own, the completion panel
// included.
HomeModel::PanelMissionPanel Mission::TranslatePanelMissionPanel(int sheetId, const Response::Panel& panel) const {
  return {.MissionId = panel.MissionId,
          .SheetId = sheetId,
          .MissionName = panel.Label,
          .MissionText = panel.MissionText,
          .Slot = panel.Slot,
          .Progress = panel.Progress,
          .Goal = panel.Goal,
          .IsReceived = panel.IsReceived == 1,
          .ToTransition = panel.ToTransition,
          .Rewards = RewardsOf(rewards_, panel.MissionRewards)};
}

}  // namespace Vorlan::Data::Translation
