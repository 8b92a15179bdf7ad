#pragma once

#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Route/DirectionLine.h"
#include "Domain/InGame/Model/Value/Position.h"

namespace Vorlan::Domain::InGame::Model {

/// An enemy's or a fort's place on its route. Owned by that unit.
class EnemyPlacement {
 public:
  /// Starts on `spawnPoint`, which must outlive it.
  EnemyPlacement(int directionId, const UnitDirectionPoint& spawnPoint)
      : directionId_(directionId),
        position_(Model::Position(spawnPoint.Position())),
        line_(DirectionLine::CreateOnPoint(spawnPoint)) {}

  [[nodiscard]] int DirectionId() const { return directionId_; }
  [[nodiscard]] const ReactiveProperty<Model::Position>& Position() const { return position_; }
  [[nodiscard]] const DirectionLine& CurrentDirectionLine() const { return line_; }
  /// The route point that the enemy is heading for.
  [[nodiscard]] int NextPointIndex() const { return nextPointIndex_; }
  /// Walking a ping-pong route backwards.
  [[nodiscard]] bool IsReverseRoute() const { return isReverseRoute_; }
  [[nodiscard]] bool IsRight() const { return isRight_; }
  /// These two stay true for good.
  [[nodiscard]] bool IsCompletedFirstLoop() const { return isCompletedFirstLoop_; }
  [[nodiscard]] bool IsCompletedFirstReverse() const { return isCompletedFirstReverse_; }

  void Move(Model::Position position) {
    if (echo_) *echo_ = position;  // Before the change is heard, so that its handlers find the copy in step.
    position_.SetValue(position);
  }
  /// Keeps `*echo` equal to the position from now on; null stops that. The enemy list's footprints keep their copies so.
  void EchoTo(Model::Position* echo) {
    echo_ = echo;
    if (echo_) *echo_ = position_.Value();
  }
  void UpdateCurrentDirectionLine(const DirectionLine& line) { line_ = line; }
  void UpdateIsReverseRoute(bool isReverse) {
    isReverseRoute_ = isReverse;
    isCompletedFirstReverse_ |= isReverse;
  }
  void UpdateNextPoint(int index) { nextPointIndex_ = index; }
  void UpdateIsRight(bool isRight) { isRight_ = isRight; }
  void UpdateIsCompletedFirstLoop(bool isLooped) { isCompletedFirstLoop_ |= isLooped; }

 private:
  int directionId_;
  ReactiveProperty<Model::Position> position_;
  Model::Position* echo_ = nullptr;
  DirectionLine line_;
  int nextPointIndex_ = 0;
  bool isReverseRoute_ = false;
  bool isRight_ = false;
  bool isCompletedFirstLoop_ = false;
  bool isCompletedFirstReverse_ = false;
};

}  // namespace Vorlan::Domain::InGame::Model
