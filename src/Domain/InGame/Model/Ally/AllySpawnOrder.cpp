/*
 * Resolves a deck slot and a point id into a spawn order, or fails.
 */
#include "Domain/InGame/Model/Ally/AllySpawnOrder.h"

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

AllySpawnOrder AllySpawnOrderFactory::Create(InDeckIndex index, PositionId positionId) const {
  const auto* place = places_.Get(positionId);
  if (!place) Fail("The map has no placement point {}", positionId.Value());
  auto* deckUnit = deck_.Get(index);
  if (!deckUnit) Fail("The deck has no slot {}", index.Value());
  // `Fail` does not return, so neither pointer is null here.
  return {*place, *deckUnit};
}

}  // namespace Vorlan::Domain::InGame::Model
