#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "Domain/BattleResult/Model/BattleResult.h"

namespace Vorlan::Domain::InGame::Model {

/// The input of the victory screen: the server's result and the earlier figures to compare it with.
struct VictoryDetail {
  static constexpr int NoRecord = std::numeric_limits<int>::max();

  /// The record time before this battle and this battle's time, in seconds.
  int PrevRecord = NoRecord;
  int LatestRecord = 0;
  int PrevPlayerExp = 0;
  int PrevPlayerStamina = 0;
  int StaminaCost = 0;
  /// The missions cleared before this battle; absent when the quest has no mission record.
  std::optional<std::vector<int>> ClearMissions;
  BattleResult::Model::BattleResultInfo BattleResultInfo;
  bool IsExpBoost = false;
  bool IsContinue = false;
  /// Shown on the home screen, for an automatic or skipped battle.
  bool IsHomeResult = false;
};

}  // namespace Vorlan::Domain::InGame::Model
