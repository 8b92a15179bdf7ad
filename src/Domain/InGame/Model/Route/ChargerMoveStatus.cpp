/*
 * Drives a charger tick by tick, either to its target or back to its placement point, and reports
 * the outcome through streams. The route is searched anew on each moving update, so it follows a
 * target that moves.
 */
#include "Domain/InGame/Model/Route/ChargerMoveStatus.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyCharger.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Unit/UnitSpeedStatus.h"

namespace Vorlan::Domain::InGame::Model {

bool IChargerMoveStatus::Step(IAllyCharger& charger, const ChargerMoveRoute& route, const IInGameTime& time) {
  const auto next = route.GetNextPosition(charger.SpeedStatus().AffectedSpeed().Value().Value() * time.DeltaTime());
  charger.Placement().Move(next.Position);
  charger.UpdateCurrentDirectionLine(next.DirectionLine);
  // Sent after the placement has moved, so listeners read the new position.
  onMove_.OnNext(PositionDiff(next.IsRight));
  return next.IsComplete;
}

void ChargeMoveToTargetStatus::Update() {
  if (isCancelled_) return;
  const bool hasTarget = charger_.Target() && !target_.IsDespawned() && !target_.IsDead();
  // The route is sought before the range is tested, so a target without a route cancels the charge
  // even when it is in range.
  const auto route = hasTarget ? search_.GetShortestMoveRoute(charger_, target_.Placement()) : std::nullopt;
  if (!route) {
    isCancelled_ = true;
    onCancel_.OnNext();
  } else if (charger_.AttackAreaStatus().IsInRange(charger_.BodyArea(), target_)) {
    onIdle_.OnNext();
    if (!charger_.AttackStatus().IsCoolTime()) onComplete_.OnNext();
  } else {
    Step(charger_, *route, time_);
  }
}

void ChargeMoveToOriginStatus::Update() {
  if (isComplete_) return;
  if (cancelCondition_ && cancelCondition_()) {
    onCancel_.OnNext();
    // Cancelling sets no flag here, so the next update tests the condition again.
    return;
  }
  const auto route = search_.GetShortestMoveRoute(charger_);
  if (!route) {
    Log::Error("route not found");
    onCancel_.OnNext();
    return;
  }
  isComplete_ = Step(charger_, *route, time_);
  if (isComplete_) onComplete_.OnNext();
}

}  // namespace Vorlan::Domain::InGame::Model
