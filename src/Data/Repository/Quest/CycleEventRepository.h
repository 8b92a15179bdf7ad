/*
 * Declares the service through which the cycle-event menu reaches its data. The Request methods
 * deliver through callbacks bound to the caller's lifetime, and the const getters return their
 * value directly. The class keeps no state between calls, so its methods can be called in any
 * order.
 */
#pragma once

#include "Data/Api/Connector/HomeApis.h"
#include "Data/Api/UrlDefine.h"
#include "Data/Translation/Quest/CycleEvent.h"
#include "Data/Translation/Quest/Quest.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"

namespace Vorlan::Data::Repository {

/// Serves the cycle-event port from the server, the master data and the stores.
class CycleEventRepository final : public Domain::Menu::CycleEventMenu::UseCase::ICycleEventService {
 public:
  // The collaborators are kept by reference and not owned; they must live as long as the
  // repository.
  CycleEventRepository(Api::Connector::ICycleEventApi& api, const DataStore::Master::EventQuests& rows,
                       const Translation::CycleEvent& events, const Translation::Quest& quests,
                       const Domain::UsefulPass::Model::IUsefulPassList& passes, const Api::UrlDefine& urls)
      : api_(api), rows_(rows), events_(events), quests_(quests), passes_(passes), urls_(urls) {}

  void RequestCycleEventData(Lifetime& lifetime, int eventId, OnEvent succeeded, Failed failed) override;
  void RequestRollRoulette(Lifetime& lifetime, int eventId, int beforeLineCount, OnRolled succeeded, Failed failed) override;
  void RequestCycleEventMissionData(Lifetime& lifetime, int eventId, OnMissions succeeded, Failed failed) override;
  // `missionIds` is taken by value because it is moved into the request body.
  void RequestCycleEventMissionReceive(Lifetime& lifetime, Domain::Menu::CycleEventMenu::Model::EventMissionCategory category,
                                       std::vector<int> missionIds, OnReceived succeeded, Failed failed) override;
  [[nodiscard]] std::vector<Domain::Quest::Model::QuestPtr> GetCycleEventQuests(int eventId) const override;
  [[nodiscard]] Domain::Menu::CycleEventMenu::Model::UserEventData GetUserEventData(int eventId) const override;
  [[nodiscard]] std::string GetNoticeDetailUrl(int noticeId) const override;
  // Gives 0 for a pair of event and quest that has no master row.
  [[nodiscard]] int GetCycleEventQuestPoint(int eventId, int questId) const override;

 private:
  Api::Connector::ICycleEventApi& api_;
  // Consulted only for the points of a quest; the quests themselves come from `quests_`.
  const DataStore::Master::EventQuests& rows_;
  const Translation::CycleEvent& events_;
  const Translation::Quest& quests_;
  // Supplies the passes that are taken into account when the event's quests are translated.
  const Domain::UsefulPass::Model::IUsefulPassList& passes_;
  const Api::UrlDefine& urls_;
};

}  // namespace Vorlan::Data::Repository
