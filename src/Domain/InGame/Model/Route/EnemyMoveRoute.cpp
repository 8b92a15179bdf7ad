/*
 * Computes where an enemy ends up after walking or being knocked back a given distance along its
 * route. Both start from the placement's current state and return a Result, and the placement
 * changes only through ApplyTo. The seam is the point to which a loop returns after its last
 * point, and at which a ping-pong's way back turns forward again.
 */
#include "Domain/InGame/Model/Route/EnemyMoveRoute.h"

#include <algorithm>

namespace Vorlan::Domain::InGame::Model {

void EnemyMoveRoute::Result::ApplyTo(EnemyPlacement& placement) const {
  placement.Move(Position);
  placement.UpdateCurrentDirectionLine(DirectionLine);
  placement.UpdateNextPoint(NextIndex);
  placement.UpdateIsRight(IsRight);
  placement.UpdateIsCompletedFirstLoop(IsLooped);
}

// With points at x = 0, 10 and 20, an enemy at 8 heading for point 1 that walks 5 uses 2 to reach
// it and the other 3 beyond it, ending at 13 with point 2 next.
EnemyMoveRoute::Result EnemyMoveRoute::GetNextPosition(float distance) const {
  Result step = Unmoved();
  step.IsReverse = IsPingPong(route_.DirectionType) && placement_.IsReverseRoute();
  if (distance == 0) return step;

  const Vector2 next = At(step.NextIndex);
  const float toNext = Distance(Current(), next);
  step.IsLooped = IsLoop(route_.DirectionType) && distance >= toNext && IsOnSeam();
  if (distance > toNext) return WalkOnFrom(step, distance - toNext);
  step.Position = Advance(Current(), next, distance, toNext);
  step.IsRight = IsRight(step.Position.ToVector2(), Current());
  return step;
}

EnemyMoveRoute::Result EnemyMoveRoute::Unmoved() const {
  return {placement_.Position().Value(), placement_.CurrentDirectionLine(), placement_.IsRight(), placement_.NextPointIndex()};
}

EnemyMoveRoute::Result EnemyMoveRoute::WalkOnFrom(Result step, float distance) const {
  // A whole round without progress means that the repeating section has no length: the walker then stands still on it.
  const int round = 2 * static_cast<int>(route_.Points.size());
  for (int idle = 0; idle <= round;) {
    const int from = step.NextIndex;
    const auto heading = After({from, step.IsReverse});
    if (!heading) return RouteEnd();
    step.NextIndex = heading->Index;
    step.IsReverse = heading->IsReverse;

    const float length = Distance(At(from), At(step.NextIndex));
    step.IsLooped |= IsLoop(route_.DirectionType) && from == route_.LastIndex() && distance >= length;
    if (distance <= length) {
      step.Position = Advance(At(from), At(step.NextIndex), distance, length);
      step.DirectionLine = Line(from, step.NextIndex);
      step.IsRight = IsRight(step.Position.ToVector2(), At(from));
      return step;
    }
    // Compared after the subtraction, so a leg too short to change the float also counts as idle.
    // Any real progress resets the count.
    idle = distance - length < distance ? 0 : idle + 1;
    distance -= length;
  }
  step.Position = Position(At(step.NextIndex));
  step.DirectionLine = Line(step.NextIndex, step.NextIndex);
  return step;
}

EnemyMoveRoute::Result EnemyMoveRoute::RouteEnd() const {
  const int last = route_.LastIndex();
  // The facing comes from the last leg; a route of one point has none, so the way from the current
  // position decides.
  const bool isRight = last > 0 ? IsRight(At(last), At(last - 1)) : IsRight(Current(), At(0));
  return {.Position = Position(At(last)),
          .DirectionLine = Line(last, last),
          .IsRight = isRight,
          .NextIndex = last,
          .IsComplete = true};
}

// With four points and seam 1, a loop visits 0, 1, 2, 3, 1, 2, 3 and a ping-pong 0, 1, 2, 3, 2, 1,
// 2. A route of neither kind has no heading after its last point.
std::optional<EnemyMoveRoute::Heading> EnemyMoveRoute::After(Heading heading) const {
  const int last = route_.LastIndex();
  const int seam = route_.SeamIndex;
  if (heading.IsReverse)
    return heading.Index > seam ? Heading{heading.Index - 1, true} : Heading{std::min(seam + 1, last), false};
  if (heading.Index < last) return Heading{heading.Index + 1, false};
  if (IsLoop(route_.DirectionType)) return Heading{seam, false};
  if (IsPingPong(route_.DirectionType)) return Heading{std::max(0, last - 1), true};
  return std::nullopt;
}

bool EnemyMoveRoute::IsOnSeam() const {
  return placement_.CurrentDirectionLine().IsEqualsOnLine(Line(route_.LastIndex(), route_.SeamIndex));
}

// Pushes back to one point at most: distance beyond that point is dropped and the knockback is
// complete. It is also complete, without a move, when there is nothing to be pushed towards.
EnemyMoveRoute::Result EnemyMoveRoute::GetNextKnockBackPosition(float distance) const {
  Result step = Unmoved();
  if (distance == 0) return step;
  const auto knockBack = ChooseKnockBack();
  if (!knockBack) {
    step.IsComplete = true;
    return step;
  }

  const Vector2 target = At(knockBack->Towards);
  const float length = Distance(Current(), target);
  const bool isTwoPointLoop = IsLoop(route_.DirectionType) && route_.LastIndex() == 1;
  step.IsComplete = distance > length;
  step.Position = step.IsComplete ? Position(target) : Advance(Current(), target, distance, length);
  step.DirectionLine = isTwoPointLoop ? Line(0, 1) : Line(knockBack->Towards, knockBack->Next);
  // Negated because the enemy keeps facing forward while it slides back: pushed from x = 8 to 5,
  // it still faces right.
  step.IsRight = !IsRight(step.Position.ToVector2(), Current());
  step.NextIndex = knockBack->Next;
  return step;
}

std::optional<EnemyMoveRoute::KnockBack> EnemyMoveRoute::ChooseKnockBack() const {
  if (route_.LastIndex() == 0) return std::nullopt;
  if (IsPingPong(route_.DirectionType)) return PingPongKnockBack();
  if (IsLoop(route_.DirectionType)) return LoopKnockBack();
  return NormalKnockBack();
}

std::optional<EnemyMoveRoute::KnockBack> EnemyMoveRoute::NormalKnockBack() const {
  const int next = placement_.NextPointIndex();
  if (next == 0 || StandsOn(0)) return std::nullopt;
  // Standing on the point just behind, it is pushed to the one before. With point 2 next, that
  // means point 0 when it stands on point 1, and point 1 when it is between the two.
  const int towards = StandsOn(next - 1) ? std::max(0, next - 2) : next - 1;
  return KnockBack{towards, towards + 1};
}

std::optional<EnemyMoveRoute::KnockBack> EnemyMoveRoute::PingPongKnockBack() const {
  if (!placement_.IsCompletedFirstReverse()) return NormalKnockBack();
  // Walking forward again, it cannot be pushed back beyond the seam.
  if (!placement_.IsReverseRoute()) return StandsOn(route_.SeamIndex) ? std::nullopt : NormalKnockBack();

  const int last = route_.LastIndex();
  if (StandsOn(last)) return std::nullopt;
  // On the way back, behind means a higher index. With last point 3 and point 1 next, an enemy
  // standing on point 2 is pushed to 3, and one between 1 and 2 to point 2.
  const int behind = std::min(placement_.NextPointIndex() + 1, last);
  const int towards = StandsOn(behind) ? std::min(behind + 1, last) : behind;
  return KnockBack{towards, towards - 1};
}

std::optional<EnemyMoveRoute::KnockBack> EnemyMoveRoute::LoopKnockBack() const {
  const int last = route_.LastIndex();
  const int seam = route_.SeamIndex;
  if (last == 1) {
    // Both directions share one segment, so the next point tells which end lies behind.
    const bool towardsSecond = StandsOn(0) || (!StandsOn(1) && placement_.NextPointIndex() == 0);
    return towardsSecond ? KnockBack{1, 0} : KnockBack{0, 1};
  }
  // Tested before the seam, whose segment also starts at the last point; otherwise the push would
  // aim at the point it already stands on.
  if (StandsOn(last)) return KnockBack{last - 1, last};
  // On the first pass a seam above 0 was reached from the point before it, later from the last
  // point. With seam 1 and last point 3, the push from point 1 goes to 0 at first and to 3
  // afterwards.
  const bool isInRing = seam == 0 || placement_.IsCompletedFirstLoop();
  if (IsOnSeam() || (isInRing && StandsOn(seam))) return KnockBack{last, seam};
  return NormalKnockBack();
}

}  // namespace Vorlan::Domain::InGame::Model
