/*
 * Sends battle results and retries to the server and reads stored progress for the quest in play.
 * Both requests pass the same check on the quest type first. Both progress lookups go from the
 * quest type to a store, then to a row by chapter and quest id, and give an empty optional when
 * either is absent.
 */
#include "Service/InGame/BattleQuestServices.h"

#include "Core/Log.h"
#include "Data/DataStore/User/QuestStores.h"
#include "Data/Repository/Quest/BattleRepository.h"

namespace Vorlan::Service::InGame {
namespace {

bool CheckKnownToServer(Battle::QuestType kind) {
  // Relies on the enumerators from Main to CycleEvent being contiguous: a type added between them
  // passes, one added after CycleEvent is logged and its request is not sent.
  const bool isKnown = kind >= Battle::QuestType::Main && kind <= Battle::QuestType::CycleEvent;
  if (!isKnown) Log::Error("QuestType is not defined : {}", kind);
  return isKnown;
}

}  // namespace

void ApiService::RequestWinBattle(Battle::QuestType questType, std::int64_t life, int recordTime, int enemyDefeatCount,
                                  ResultCallback succeeded, Callback failed) {
  if (!CheckKnownToServer(questType)) return;
  // The continue counts are read from the quest at the moment of sending, so the caller supplies
  // just the outcome of the fight.
  battles_.RequestWinBattle(lifetime_, questType,
                            {.BattleLog = {.Life = life, .RecordTime = recordTime, .EnemyDefeatCount = enemyDefeatCount},
                             .MovieContinueCount = quest_.MovieContinuedCount(),
                             .DiamondContinueCount = quest_.DiamondContinuedCount()},
                            std::move(succeeded), std::move(failed));
}

void ApiService::RequestRetryBattle(Battle::QuestType questType, Callback succeeded, Callback failed) {
  if (CheckKnownToServer(questType)) battles_.RequestRetryBattle(lifetime_, questType, std::move(succeeded), std::move(failed));
}

std::optional<int> QuestRecordService::RecordTime() const {
  const auto* kind = stores_.Find(quest_.QuestType());
  if (!kind || quest_.QuestType() == Battle::QuestType::CycleEvent) return std::nullopt;
  const auto row = kind->Quests.GetData(quest_.ChapterId(), quest_.QuestId());
  // A stored 0 means no time yet: a row with 0 gives nullopt like a missing row, while 73 gives
  // 73.
  return row && row->RecordTime != 0 ? std::optional(row->RecordTime) : std::nullopt;
}

std::optional<std::vector<int>> QuestRecordService::ClearMissions() const {
  const auto* kind = stores_.Find(quest_.QuestType());
  const auto row = kind ? kind->Conditions.GetData(quest_.ChapterId(), quest_.QuestId()) : nullptr;
  if (!row) return std::nullopt;
  const auto missions = row->ClearMissions();
  // Copies into a vector that the caller owns. Parentheses matter here, as braces would build a
  // vector of the two iterators.
  return std::vector(missions.begin(), missions.end());
}

}  // namespace Vorlan::Service::InGame
