#pragma once

namespace Vorlan::Domain::InGame::Model {
struct VictoryDetail;
}

namespace Vorlan::Domain::InGame::UseCase {

/// Shows how the battle ended.
class IBattleResultDisplayer {
 public:
  virtual ~IBattleResultDisplayer() = default;
  virtual void DisplayVictoryResult(const Model::VictoryDetail& detail) = 0;
  virtual void DisplayDefeatResult() = 0;
};

/// Plays the quest again from its beginning.
class IQuestReTry {
 public:
  virtual ~IQuestReTry() = default;
  /// With `isSaveDTO` the same battle is loaded again, as after a defeat. Without, the server is asked to start a new one with
  /// the current team, and further calls are ignored until it has answered.
  virtual void Do(bool isSaveDTO) = 0;
};

}  // namespace Vorlan::Domain::InGame::UseCase
