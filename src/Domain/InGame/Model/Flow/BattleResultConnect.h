#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Domain/Master/Model/QuestType.h"

namespace Vorlan::Domain::BattleResult::Model {
struct BattleResultInfo;
}

namespace Vorlan::Domain::InGame::Model {

/// Reports the end of a battle to the server. Guard the callbacks with the caller's lifetime. For the introductory battle, which
/// the server does not know, neither is called.
class IBattleResultConnect {
 public:
  using Callback = std::function<void()>;
  using ResultCallback = std::function<void(const BattleResult::Model::BattleResultInfo&)>;

  virtual ~IBattleResultConnect() = default;
  /// `life` is what is left of the bastion, `recordTime` is in seconds.
  virtual void RequestWinBattle(Master::Model::QuestType questType, std::int64_t life, int recordTime, int enemyDefeatCount,
                                ResultCallback succeeded, Callback failed) = 0;
  virtual void RequestRetryBattle(Master::Model::QuestType questType, Callback succeeded, Callback failed) = 0;
};

/// What the player has achieved so far in the battle's quest.
class IQuestRecord {
 public:
  virtual ~IQuestRecord() = default;
  /// The best time, in seconds.
  [[nodiscard]] virtual std::optional<int> RecordTime() const = 0;
  [[nodiscard]] virtual std::optional<std::vector<int>> ClearMissions() const = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
