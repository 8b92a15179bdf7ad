/*
 * Converts a cycle event's answers (lineup, bingo sheets, roulette rolls, missions) into models,
 * and gathers the player's own progress in the event from the stores. The two sides do not mix:
 * TranslateUserEventData reads the stores alone, and the other methods read the answer they are
 * given, with rewards built through TranslateReward. A reward whose item is unknown keeps its
 * place in these lists without an item, so whoever shows them has to check for that.
 */
#include "Data/Translation/Quest/CycleEvent.h"

#include "Core/Log.h"
#include "Data/Translation/Item/Reward.h"

namespace Vorlan::Data::Translation {
namespace {

namespace Model = Domain::Menu::CycleEventMenu::Model;

/// Fills `records` with what `convert` makes of the store's rows, and keeps those of one event.
template <class Record>
void Collect(std::vector<Record>& records, const auto& store, int eventId, auto convert) {
  // The filter looks at the converted record, so `convert` decides which field of a row stands for
  // the event. For the quest and condition stores that is the ChapterId, put where the other
  // records take EventId.
  for (const auto& row : store.GetList()) {
    if (const Record record = convert(*row); record.EventId == eventId) records.push_back(record);
  }
}

}  // namespace

Domain::Menu::HomeMenu::Model::EventLineup TranslateEventLineup(const Api::Response::EventLineup& lineup) {
  return {.Id = lineup.Id,
          .EventId = lineup.EventId,
          .Name = lineup.Name,
          .StartDate = DateTime::Parse(lineup.StartDate),
          .QuestEndDate = DateTime::Parse(lineup.QuestEndDate),
          .EndDate = DateTime::Parse(lineup.EndDate),
          .Priority = lineup.Priority,
          .PointBuffUnitSettingGroupId = lineup.PointBuffUnitSettingGroupId,
          .StatusBuffUnitSettingGroupId = lineup.StatusBuffUnitSettingGroupId,
          .FooterImageName = lineup.FooterImageName,
          .BannerImageName = lineup.BannerImageName,
          .NoticeId = lineup.NoticeId};
}

Model::CycleEventData CycleEvent::TranslateCycleEventData(int eventId, const Api::Response::CycleEventData& data) const {
  if (!data.EventLineups) Fail("イベントID{}のイベントが見つかりません", eventId);
  Model::CycleEventData event{TranslateEventLineup(*data.EventLineups)};
  // The shared lineup conversion leaves the logo out, so it is copied here.
  event.LogoImageName = data.EventLineups->LogoImageName;
  event.MissionCount = data.Badges ? data.Badges->MissionCount : 0;
  for (const auto& sheet : data.EventBingos) event.BingoDatas.push_back(TranslateBingoData(sheet));
  return event;
}

Model::BingoData CycleEvent::TranslateBingoData(const Api::Response::EventBingo& sheet) const {
  // The sheet, each square and each line record double as an item amount, which is why they go
  // straight to TranslateReward.
  Model::BingoReward rewards{.SheetNumber = sheet.SheetId,
                             .CompletedReward = {sheet.SheetId, TranslateReward(sheet), sheet.FeaturedRewardImage}};
  for (const auto& square : sheet.SquareRewards) rewards.SquareRewards.push_back({square.SquareId, TranslateReward(square)});
  for (const auto& line : sheet.LineRewards) {
    // Records with the same LineCount share one group, in the order in which the counts first
    // appear: counts 1, 3, 1 give a group for 1 with two rewards and a group for 3 with one.
    auto group = std::ranges::find(rewards.LineRewards, line.LineCount, &Model::BingoLineReward::LineCount);
    // The position that insert hands back is kept, because the push below needs the new group and
    // not the old end.
    if (group == rewards.LineRewards.end()) group = rewards.LineRewards.insert(group, {sheet.SheetId, line.LineCount});
    group->Rewards.push_back(TranslateReward(line));
  }
  return {sheet.SheetId, sheet.SquareRewardGroupId, sheet.LineRewardGroupId, std::move(rewards)};
}

Model::RollRouletteResultInfo CycleEvent::TranslateRollRoulette(const Api::Response::RouletteRollData& data,
                                                                int beforeLineCount) const {
  Model::RollRouletteResultInfo result{.RollCount = data.RollCount, .UsedPoint = data.UsedPoint, .Bingo = data.Bingo};
  // Hits and SquareRewardList grow together, so the same index in both means the same square.
  for (const auto& square : data.SquareRewards) {
    result.Hits.push_back(square.SquareId);
    result.SquareRewardList.push_back(TranslateReward(square));
  }
  for (const auto& line : data.LineRewards) {
    // Strictly greater, so lines already complete before the roll are not listed again: with 2
    // before, records for 1, 2 and 3 leave just 3.
    if (line.LineCount > beforeLineCount) result.LineRewardList.push_back(TranslateReward(line));
  }
  return result;
}

Model::UserEventData CycleEvent::TranslateUserEventData(int eventId) const {
  // An event without rows in the stores gives empty lists, not a failure.
  Model::UserEventData data;
  Collect(data.QuestClearDatas, quests_, eventId,
          [](const auto& row) { return Model::UserQuestClearData{row.ChapterId, row.QuestId, row.RecordTime}; });
  Collect(data.QuestMissionDatas, conditions_, eventId, [](const auto& row) {
    return Model::UserQuestMissionData{row.ChapterId,  row.QuestId,    row.Condition1,
                                       row.Condition2, row.Condition3, row.IsCompleted};
  });
  Collect(data.EventPointDatas, points_, eventId,
          [](const auto& row) { return Model::UserEventPointData{row.EventId, row.AmountProperty.Value()}; });
  Collect(data.BingoRouletteDatas, sheets_, eventId, [](const auto& row) {
    return Model::UserBingoRouletteData{row.EventId, row.SheetId, row.LoopCount, row.HitCount, row.RollCount};
  });
  Collect(data.BingoHitsDatas, hits_, eventId,
          [](const auto& row) { return Model::UserBingoHitsData{row.EventId, row.SheetId, row.LoopCount, row.SquareId}; });
  Collect(data.ReceivedBingoRewardDatas, lines_, eventId, [](const auto& row) {
    return Model::UserReceivedBingoRewardData{row.EventId, row.SheetId, row.LoopCount, row.LineCount};
  });
  return data;
}

Model::EventMissionData CycleEvent::TranslateEventMissionData(const Api::Response::CycleEventMissionData& data) const {
  // A mission's category is told by which list it came in, and a missing list leaves its part of
  // the result as it was made.
  Model::EventMissionData missions;
  if (data.EventMissions)
    missions.EventMissions = TranslateEventMissions(*data.EventMissions, Model::EventMissionCategory::Event);
  if (data.EventDailyMissions)
    missions.EventDailyMissions = TranslateEventMissions(*data.EventDailyMissions, Model::EventMissionCategory::Daily);
  return missions;
}

std::vector<Model::EventMission> CycleEvent::TranslateEventMissions(std::span<const Api::Response::EventMission> records,
                                                                    Model::EventMissionCategory category) const {
  std::vector<Model::EventMission> missions;
  for (const auto& record : records) {
    // IsReceived holds for exactly 1; any other number counts as not received. One end date that
    // does not parse ends the whole conversion, not just this mission.
    Model::EventMission mission{
        .MissionId = record.MissionId,
        .MissionText = record.MissionText,
        .Goal = record.Goal,
        .Progress = record.Progress,
        .IsReceived = record.IsReceived == 1,
        .MissionCategory = category,
        .ToTransition = record.ToTransition,
        .EndDate = DateTime::Parse(record.EndDate),
    };
    for (const auto& reward : record.MissionRewards)
      mission.MissionRewards.push_back({reward.RewardGroupId, TranslateReward(reward)});
    missions.push_back(std::move(mission));
  }
  return missions;
}

CycleEvent::Reward CycleEvent::TranslateReward(const Api::Response::ItemAmount& item) const {
  return rewards_.TranslateReward(item.ItemType, item.ItemId, item.Amount);
}

}  // namespace Vorlan::Data::Translation
