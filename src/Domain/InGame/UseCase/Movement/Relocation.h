#pragma once

#include "Core/Enum.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Placement/AllyPlace.h"
#include "Domain/InGame/Model/Placement/RelocationPlace.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

VORLAN_ENUM(RequestRelocateFailerReason, None, AlreadyPreparing, AlreadyInCoolTime, NotEnoughCost, NotMatchAttackActionType,
            Placed, Unknown);

struct RequestRelocateResult {
  RequestRelocateFailerReason Reason = RequestRelocateFailerReason::None;

  [[nodiscard]] bool IsSuccess() const { return Reason == RequestRelocateFailerReason::None; }
};
using IRequestRelocateResult = RequestRelocateResult;

/// Prices an ally's move to every point of the map, its own included.
class FindAllyRelocationPoints {
 public:
  FindAllyRelocationPoints(const IAllyPlaces& places, const IPlayerCost& cost) : places_(places), cost_(cost) {}

  /// Dispose the result when the choice is over.
  [[nodiscard]] RelocationPlaceResult Do(const IAllyUnit& allyUnit) const;

 private:
  const IAllyPlaces& places_;
  const IPlayerCost& cost_;
};
using IFindAllyRelocationPoints = FindAllyRelocationPoints;

/// Reserves the chosen point, starts the ally's relocation and pays for it. A refusal changes nothing.
class RequestRelocateAllyUnit {
 public:
  RequestRelocateAllyUnit(const IAllyPlaces& places, IRelocateReserver& reserver, IPlayerCost& cost)
      : places_(places), reserver_(reserver), cost_(cost) {}

  RequestRelocateResult Do(IAllyUnit& allyUnit, const RelocationPlaceResult& candidates, PositionId positionId);

 private:
  const IAllyPlaces& places_;
  IRelocateReserver& reserver_;
  IPlayerCost& cost_;
};
using IRequestRelocateAllyUnit = RequestRelocateAllyUnit;

}  // namespace Vorlan::Domain::InGame::UseCase
