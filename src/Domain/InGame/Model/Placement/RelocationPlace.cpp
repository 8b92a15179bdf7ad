/*
 * Prices one candidate point for a relocating ally and finds or disposes candidates in the split
 * result. Type match, own point and cost are worked out once, at construction, whereas
 * affordability is asked of the player cost on each call.
 */
#include "Domain/InGame/Model/Placement/RelocationPlace.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"

namespace Vorlan::Domain::InGame::Model {

// The distance runs from the ally's placement point, not from where it is now, so a charger that
// is out pays the same as one at home.
RelocationPlace::RelocationPlace(const IAllyUnit& ally, const IAllyPlace& place, const IPlayerCost& playerCost)
    : place_(place),
      playerCost_(playerCost),
      isTypeMatch_(place.IsMatchType(ally.AttackStatus().AttackActionType())),
      isSelfPlaced_(ally.Placement().PositionId() == place.Id()),
      cost_(ally.Placement().OriginPosition().Distance(place.Position()), ally.SkillStatus().RelocateCostAdditional()) {}

bool RelocationPlace::IsCostEnough() const { return playerCost_.Enough(cost_); }

RelocationPlacePtr RelocationPlaceResult::TryGetMatch(PositionId positionId) const {
  for (const auto& candidate : MatchAttackActionType) {
    if (candidate->Place().Id() == positionId) return candidate;
  }
  return nullptr;
}

void RelocationPlaceResult::Dispose() const {
  for (const auto& candidate : MatchAttackActionType) candidate->Dispose();
  for (const auto& candidate : NotMatchAttackActionType) candidate->Dispose();
}

}  // namespace Vorlan::Domain::InGame::Model
