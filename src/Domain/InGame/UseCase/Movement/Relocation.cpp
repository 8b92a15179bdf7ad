/*
 * Sorts the points of the map by whether their type suits an ally, and later carries out the
 * player's choice among them. The request works on the candidates found earlier, but asks again
 * for whatever may have changed since.
 */
#include "Domain/InGame/UseCase/Movement/Relocation.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"

namespace Vorlan::Domain::InGame::UseCase {

RelocationPlaceResult FindAllyRelocationPoints::Do(const IAllyUnit& allyUnit) const {
  RelocationPlaceResult result;
  for (const auto& point : places_.List()) {
    const auto place = std::make_shared<RelocationPlace>(allyUnit, *point, cost_);
    (place->IsTypeMatch() ? result.MatchAttackActionType : result.NotMatchAttackActionType).push_back(place);
  }
  return result;
}

RequestRelocateResult RequestRelocateAllyUnit::Do(IAllyUnit& allyUnit, const RelocationPlaceResult& candidates,
                                                  PositionId positionId) {
  using enum RequestRelocateFailerReason;
  // The battle runs on while the player chooses. Nothing would ever revoke the reservation of an ally that fell meanwhile.
  if (allyUnit.IsDespawned()) return {Unknown};

  AllyRelocator& relocator = allyUnit.Placement().Relocator();
  if (relocator.PreparingTime().Value().IsInCoolTime()) return {AlreadyPreparing};
  if (relocator.CoolTime().Value().IsInCoolTime()) return {AlreadyInCoolTime};
  const RelocationPlacePtr place = candidates.TryGetMatch(positionId);
  if (!place) return {NotMatchAttackActionType};
  if (!place->IsCostEnough()) return {NotEnoughCost};
  // Asked anew, because another ally may have taken or reserved the point since the candidates
  // were listed.
  if (places_.IsPlaced(place->Place()) || places_.IsReserved(place->Place())) return {Placed};

  // The relocator needs the reservation to start. If the start fails, it is revoked, or the point
  // would stay blocked for everyone.
  const auto reservation = reserver_.Reserve(place->Place());
  if (!Contain([&] { relocator.StartPrepare(place, reservation); })) {
    reservation->Revoke();
    return {Unknown};
  }
  // Paid last, so that a failed start costs nothing.
  cost_.DecreaseCost(place->Cost());
  return {None};
}

}  // namespace Vorlan::Domain::InGame::UseCase
