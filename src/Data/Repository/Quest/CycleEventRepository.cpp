/*
 * Answers the cycle-event menu in two ways: requests go to the server and have their answers
 * translated into the menu's models, while the getters work at once from local data. In the
 * requests `failed` is handed over twice, to the connector for a failed request and to Translating
 * for an answer that cannot be translated. The translating lambdas keep `this`, so the repository
 * must outlive the requests it has made.
 */
#include "Data/Repository/Quest/CycleEventRepository.h"

#include "Data/Api/UrlDefine.h"
#include "Data/Repository/Translating.h"

namespace Vorlan::Data::Repository {

namespace Model = Domain::Menu::CycleEventMenu::Model;

void CycleEventRepository::RequestCycleEventData(Lifetime& lifetime, int eventId, OnEvent succeeded, Failed failed) {
  const auto translate = [this, eventId](const auto& data) { return events_.TranslateCycleEventData(eventId, data); };
  api_.GetCycleEventData(lifetime, {eventId}, Translating(translate, succeeded, failed), failed);
}

void CycleEventRepository::RequestRollRoulette(Lifetime& lifetime, int eventId, int beforeLineCount, OnRolled succeeded,
                                               Failed failed) {
  // The line count from before the roll comes from the caller and is kept until the answer
  // arrives, as the translation needs both.
  const auto translate = [this, beforeLineCount](const auto& data) {
    return events_.TranslateRollRoulette(data, beforeLineCount);
  };
  api_.RollRoulette(lifetime, {eventId}, Translating(translate, succeeded, failed), failed);
}

void CycleEventRepository::RequestCycleEventMissionData(Lifetime& lifetime, int eventId, OnMissions succeeded, Failed failed) {
  const auto translate = [this, eventId](const Api::Response::CycleEventMissionData& data) {
    // A missing list ends in `failed`, whereas a list that is present but empty is passed on to
    // the translation.
    if (!data.EventMissions) Fail("The answer for event {} has no mission list.", eventId);
    return events_.TranslateEventMissionData(data);
  };
  api_.GetEventMissionData(lifetime, {eventId}, Translating(translate, succeeded, failed), failed);
}

void CycleEventRepository::RequestCycleEventMissionReceive(Lifetime& lifetime, Model::EventMissionCategory category,
                                                           std::vector<int> missionIds, OnReceived succeeded, Failed failed) {
  const auto translate = [this](const Api::Response::ReceiveCycleEventMissionData& data) {
    Model::EventMissionReceivedData received{.Missions = events_.TranslateEventMissionData(data)};
    // Missing rewards count as an empty list, so the receipt still succeeds with its missions.
    for (const auto& record : data.ReceivedRewards.value_or(std::vector<Api::Response::MissionReward>())) {
      // A reward whose item could not be resolved is dropped alone: of three records with one
      // such, two are handed on.
      if (auto reward = events_.TranslateReward(record); reward.Item) received.ReceivedRewards.push_back(std::move(reward));
    }
    return received;
  };
  api_.ReceiveEventMission(lifetime, {ToNumber(category), std::move(missionIds)}, Translating(translate, succeeded, failed),
                           failed);
}

std::vector<Domain::Quest::Model::QuestPtr> CycleEventRepository::GetCycleEventQuests(int eventId) const {
  // The pass list is read on each call, so the quests reflect the passes as they stand at that
  // moment.
  const Translation::UsefulPassQuest passes(passes_.GetUsefulPassList());
  return quests_.TranslateQuests(Domain::Master::Model::QuestType::CycleEvent, eventId, passes).Datas;
}

Model::UserEventData CycleEventRepository::GetUserEventData(int eventId) const { return events_.TranslateUserEventData(eventId); }

std::string CycleEventRepository::GetNoticeDetailUrl(int noticeId) const {
  // The configured address must have no query of its own, since this starts one: notice 12 adds
  // "?NoticeId=12".
  return fmt::format("{}?NoticeId={}", urls_.GetUrl(Api::UrlDefine::Kind::NoticeDetail), noticeId);
}

int CycleEventRepository::GetCycleEventQuestPoint(int eventId, int questId) const {
  if (const auto row = rows_.GetData(eventId, questId)) return row->EventPoint;
  // An unknown pair yields 0, which a caller cannot tell from a quest worth no points; only the
  // log shows the difference.
  Log::Error("Event quest not found for EventId: {}, QuestId: {}", eventId, questId);
  return 0;
}

}  // namespace Vorlan::Data::Repository
