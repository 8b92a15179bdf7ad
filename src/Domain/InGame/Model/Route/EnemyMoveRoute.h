#pragma once

#include <optional>

#include "Domain/InGame/Model/Route/DirectionLine.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"

namespace Vorlan::Domain::InGame::Model {

/// Computes where one step along an enemy's route ends. It changes nothing: the caller applies the result. Distances are world
/// units.
class EnemyMoveRoute {
 public:
  struct Result {
    Model::Position Position;
    Model::DirectionLine DirectionLine;
    bool IsRight = false;
    int NextIndex = 0;
    bool IsReverse = false;
    /// The walk, or the knock-back, has come to its end.
    bool IsComplete = false;
    /// A loop came back to its seam point during this step.
    bool IsLooped = false;

    /// Moves `placement` here. The reverse flag is left alone, since a knock-back does not turn a walker round.
    void ApplyTo(EnemyPlacement& placement) const;
  };

  EnemyMoveRoute(const EnemyPlacement& placement, const UnitDirections& route) : placement_(placement), route_(route) {}

  [[nodiscard]] Result GetNextPosition(float distance) const;
  /// A knock-back never passes a route point, and the enemy keeps facing forwards.
  [[nodiscard]] Result GetNextKnockBackPosition(float distance) const;

 private:
  struct Heading {
    int Index;
    bool IsReverse;
  };

  /// The point that a knock-back pushes towards, and the point to head for afterwards.
  struct KnockBack {
    int Towards;
    int Next;
  };

  [[nodiscard]] Result Unmoved() const;
  [[nodiscard]] Result WalkOnFrom(Result step, float distance) const;
  [[nodiscard]] Result RouteEnd() const;
  [[nodiscard]] std::optional<Heading> After(Heading heading) const;

  [[nodiscard]] std::optional<KnockBack> ChooseKnockBack() const;
  [[nodiscard]] std::optional<KnockBack> NormalKnockBack() const;
  [[nodiscard]] std::optional<KnockBack> PingPongKnockBack() const;
  [[nodiscard]] std::optional<KnockBack> LoopKnockBack() const;

  [[nodiscard]] Vector2 Current() const { return placement_.Position().Value().ToVector2(); }
  [[nodiscard]] Vector2 At(int index) const { return route_.Point(index).Position(); }
  [[nodiscard]] DirectionLine Line(int from, int to) const {
    return DirectionLine::CreateOnLine(route_.Point(from), route_.Point(to));
  }
  [[nodiscard]] bool StandsOn(int index) const { return placement_.Position().Value().IsSamePosition(Position(At(index))); }
  [[nodiscard]] bool IsOnSeam() const;

  const EnemyPlacement& placement_;
  const UnitDirections& route_;
};

}  // namespace Vorlan::Domain::InGame::Model
