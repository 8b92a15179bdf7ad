/*
 * Walks a charger along route points, measured from its current position, and then towards an
 * enemy if there is one. Nothing is changed here: the result carries the new position, line,
 * facing and arrival for the caller to apply.
 */
#include "Domain/InGame/Model/Route/ChargerMoveRoute.h"

#include "Domain/InGame/Model/Ally/AllyCharger.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"

namespace Vorlan::Domain::InGame::Model {

Vector2 ChargerMoveRoute::Start() const { return charger_->Position().Value().ToVector2(); }

// From (0,0) over (3,0) and (3,4) to an enemy at (6,4), this gives 3 + 4 + 3 = 10.
float ChargerMoveRoute::GetDistanceToTarget() const {
  float sum = 0;
  Vector2 from = Start();
  for (const auto* point : points_) {
    sum += Distance(from, point->Position());
    from = point->Position();
  }
  return enemy_ ? sum + Distance(from, enemy_->Position().Value().ToVector2()) : sum;
}

// Spends the distance leg by leg. From (0,0) over (3,0) and (3,4), a move of 5 uses 3 on the first
// leg and ends 2 along the second, at (3,2).
ChargerMoveRoute::Result ChargerMoveRoute::GetNextPosition(float moveDistance) const {
  const Result standing{Position(Start()), charger_->CurrentDirectionLine(),
                        IsRight(Start(), charger_->Placement().OriginPosition().ToVector2())};
  if (moveDistance <= 0) return standing;

  Vector2 from = Start();
  const UnitDirectionPoint* passed = nullptr;
  bool arrivedRightwards = false;
  for (const auto* point : points_) {
    const float length = Distance(from, point->Position());
    // Landing exactly on the last point is not yet complete; a further step from there passes that
    // point and completes.
    if (moveDistance <= length) {
      const Position next = Advance(from, point->Position(), moveDistance, length);
      const auto line = passed ? DirectionLine::CreateOnLine(*passed, *point) : charger_->CurrentDirectionLine();
      return {next, line, IsRight(next.ToVector2(), from)};
    }
    moveDistance -= length;
    arrivedRightwards = IsRight(point->Position(), from);
    from = point->Position();
    passed = point;
  }
  if (enemy_) return TowardsEnemy(Position(from), moveDistance);
  // A way with no points and no enemy leads nowhere: it ends where the charger stands, rather than leave it running on the spot.
  if (!passed) return {standing.Position, standing.DirectionLine, standing.IsRight, true};
  return {Position(from), DirectionLine::CreateOnPoint(*passed), arrivedRightwards, true};
}

ChargerMoveRoute::Result ChargerMoveRoute::TowardsEnemy(Position from, float moveDistance) const {
  const Position enemy = enemy_->Position().Value();
  const Position moved = from.MoveToward(enemy.ToVector2(), moveDistance);
  // Snaps to the enemy once the move covers the gap, with Epsilon absorbing rounding that would
  // leave the charger just short.
  const bool isComplete = from.Distance(enemy) <= moved.Distance(from) + Position::Epsilon;
  const Position next = isComplete ? enemy : moved;
  return {next, enemy_->CurrentDirectionLine(), IsRight(next.ToVector2(), from.ToVector2()), isComplete};
}

}  // namespace Vorlan::Domain::InGame::Model
