#pragma once

#include <span>

#include "Data/Api/Response/CycleEventResponses.h"
#include "Data/Api/Response/MissionResponses.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/DataStore/User/QuestStores.h"
#include "Domain/Menu/CycleEventMenu/Model/CycleEvent.h"

namespace Vorlan::Data::Translation {

class Reward;

/// A lineup record as the home answer lists it and as an event's own answer gives it. A date that does not parse throws.
[[nodiscard]] Domain::Menu::HomeMenu::Model::EventLineup TranslateEventLineup(const Api::Response::EventLineup& lineup);

/// Builds the models of a cycle event from the server's answers and the player's stores. A date that does not parse throws.
class CycleEvent {
 public:
  using Reward = Domain::Item::Model::Reward;

  CycleEvent(const DataStore::User::EventQuests& quests, const DataStore::User::EventQuestConditions& conditions,
             const DataStore::User::EventPoints& points, const DataStore::User::EventBingoRoulettes& sheets,
             const DataStore::User::EventBingoHits& hits, const DataStore::User::EventBingoRewards& lines,
             const Translation::Reward& rewards)
      : quests_(quests),
        conditions_(conditions),
        points_(points),
        sheets_(sheets),
        hits_(hits),
        lines_(lines),
        rewards_(rewards) {}

  /// Fails for an answer without the event.
  [[nodiscard]] Domain::Menu::CycleEventMenu::Model::CycleEventData TranslateCycleEventData(
      int eventId, const Api::Response::CycleEventData& data) const;
  [[nodiscard]] Domain::Menu::CycleEventMenu::Model::RollRouletteResultInfo TranslateRollRoulette(
      const Api::Response::RouletteRollData& data, int beforeLineCount) const;
  [[nodiscard]] Domain::Menu::CycleEventMenu::Model::UserEventData TranslateUserEventData(int eventId) const;
  [[nodiscard]] Domain::Menu::CycleEventMenu::Model::EventMissionData TranslateEventMissionData(
      const Api::Response::CycleEventMissionData& data) const;
  [[nodiscard]] Reward TranslateReward(const Api::Response::ItemAmount& item) const;

 private:
  [[nodiscard]] Domain::Menu::CycleEventMenu::Model::BingoData TranslateBingoData(const Api::Response::EventBingo& sheet) const;
  [[nodiscard]] std::vector<Domain::Menu::CycleEventMenu::Model::EventMission> TranslateEventMissions(
      std::span<const Api::Response::EventMission> records,
      Domain::Menu::CycleEventMenu::Model::EventMissionCategory category) const;

  const DataStore::User::EventQuests& quests_;
  const DataStore::User::EventQuestConditions& conditions_;
  const DataStore::User::EventPoints& points_;
  const DataStore::User::EventBingoRoulettes& sheets_;
  const DataStore::User::EventBingoHits& hits_;
  const DataStore::User::EventBingoRewards& lines_;
  const Translation::Reward& rewards_;
};

}  // namespace Vorlan::Data::Translation
