/*
 * Works out where a charger stands on the ground routes, at construction and again after each
 * completed relocation, and swaps its move status with a notice to subscribers.
 */
#include "Domain/InGame/Model/Ally/AllyKinds.h"

#include <algorithm>

#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Route/ChargerMoveStatus.h"

namespace Vorlan::Domain::InGame::Model {

Charger::Charger(const AllySpawnOrder& order, const CompleteRelocationNotifier& notifier, const UnitServices& services,
                 const IUnitDirectionsList& routes)
    : Striker(order, notifier, services),
      routes_(routes),
      line_(LineOfPlacement()),
      moveStatus_(std::make_shared<ChargerNotMoveStatus>()) {
  // The new point may carry another label, so the old line would no longer fit. The subscription
  // is bound to the unit's lifetime.
  Placement().OnRelocatingComplete().Subscribe(lifetime_, [this] { line_ = LineOfPlacement(); });
}

void Charger::ChangeMoveStatus(std::shared_ptr<IChargerMoveStatus> moveStatus) {
  moveStatus_ = std::move(moveStatus);
  // Published after the swap, so that a subscriber reading `MoveStatus` gets the new one.
  onChangeMoveStatus_.OnNext();
}

DirectionLine Charger::LineOfPlacement() {
  const auto& label = Placement().DirectionPointLabel();
  for (const auto& route : routes_.Directions()) {
    const auto point = std::ranges::find(route.Points, label, &UnitDirectionPoint::Label);
    // The first ground route with the label wins; a match on any other route is passed over.
    if (route.IsGround && point != route.Points.end()) return DirectionLine::CreateOnPoint(*point);
  }
  const auto origin = Placement().OriginPosition();
  return DirectionLine::CreateOnPoint(offRoutePoint_.emplace(label.Value(), origin.X(), origin.Y()));
}

}  // namespace Vorlan::Domain::InGame::Model
