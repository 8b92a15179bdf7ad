#pragma once

#include <memory>
#include <vector>

#include "Domain/BattleResult/Model/BattleResult.h"
#include "Domain/Quest/Model/Quest.h"
#include "Domain/Team/Model/Team.h"

namespace Vorlan::Domain::Home::UseCase {

/// The result of battles that nobody watched, with what the player had before them.
struct VictoryResult {
  BattleResult::Model::BattleResultInfo BattleResultInfo;
  /// In seconds; 0 for none.
  int PrevRecord = 0;
  int LatestRecord = 0;
  int PrevPlayerExp = 0;
  int PrevPlayerStamina = 0;
  /// Of one lap.
  int StaminaCost = 0;
  /// For each of the quest's missions, 1 if it was already achieved.
  std::vector<int> ClearMissions;
  bool IsExpBoost = false;
  Domain::Quest::Model::QuestPtr Quest;
  Domain::Team::Model::TeamPtr Team;
};

class IAutoBattleResultDisplayer {
 public:
  virtual ~IAutoBattleResultDisplayer() = default;
  virtual void DisplayVictoryResult(const VictoryResult& result) = 0;
};

class ISkipBattleResultrenderable {
 public:
  virtual ~ISkipBattleResultrenderable() = default;
  virtual void DisplayVictoryResult(const VictoryResult& result) = 0;
};

}  // namespace Vorlan::Domain::Home::UseCase
