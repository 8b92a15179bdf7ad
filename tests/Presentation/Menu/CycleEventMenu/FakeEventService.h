/*
 * Plays the event service for presenter tests. A roll or a mission receipt calls its success
 * callback before the request returns, with the result the test stored beforehand, and keeps what
 * was asked for later checks. The two data requests call neither callback. Whatever the event id,
 * the player's data is `after`, so a test must set it before it fires the roll.
 */
#pragma once

#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"

namespace Vorlan::Testing {

namespace EventModel = Domain::Menu::CycleEventMenu::Model;

/// Answers every roll and receipt at once with what it is given, and the player's data after it.
struct FakeEventService final : Domain::Menu::CycleEventMenu::UseCase::ICycleEventService {
  void RequestCycleEventData(Lifetime&, int, OnEvent, Failed) override {}
  // The line count is stored before the callback runs, so even code inside the callback sees it.
  void RequestRollRoulette(Lifetime&, int, int beforeLineCount, OnRolled succeeded, Failed) override {
    linesBefore.push_back(beforeLineCount);
    succeeded(result);
  }
  void RequestCycleEventMissionData(Lifetime&, int, OnMissions, Failed) override {}
  void RequestCycleEventMissionReceive(Lifetime&, EventModel::EventMissionCategory category, std::vector<int> missionIds,
                                       OnReceived succeeded, Failed) override {
    receivedAsked.emplace_back(category, std::move(missionIds));
    succeeded(received);
  }
  [[nodiscard]] std::vector<Domain::Quest::Model::QuestPtr> GetCycleEventQuests(int) const override { return {}; }
  [[nodiscard]] EventModel::UserEventData GetUserEventData(int) const override { return after; }
  [[nodiscard]] std::string GetNoticeDetailUrl(int) const override { return {}; }
  [[nodiscard]] int GetCycleEventQuestPoint(int, int) const override { return 0; }

  EventModel::RollRouletteResultInfo result;
  EventModel::UserEventData after;
  std::vector<int> linesBefore;
  EventModel::EventMissionReceivedData received;
  std::vector<std::pair<EventModel::EventMissionCategory, std::vector<int>>> receivedAsked;
};

}  // namespace Vorlan::Testing
