#include "Presentation/InGame/View/AllyUnit/FirstSpawnedAllies.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Deck/Deck.h"

namespace Vorlan::Presentation::InGame::View {

FirstSpawnedAllies::FirstSpawnedAllies(Domain::InGame::UseCase::IAllySpawner& allySpawner, const Battle::IAllyPlaces& places,
                                       const Battle::IDeck& deck)
    : allySpawner_(allySpawner) {
  constexpr int Points = 8;
  for (int point = 1; point <= Points; ++point) {
    const auto* place = places.Get(Battle::PositionId(point));
    auto* deckUnit = deck.Get(Battle::InDeckIndex(point - 1));
    if (!place || !deckUnit) {
      Log::Error("The opening battle has no {} {} for its first heroes.", place ? "deck slot" : "placement point",
                 place ? point - 1 : point);
      continue;
    }
    spawnOrders_.emplace_back(*place, *deckUnit);
  }
}

void FirstSpawnedAllies::Initialize() {
  for (const Battle::AllySpawnOrder& order : spawnOrders_) allySpawner_.Spawn(order);
}

}  // namespace Vorlan::Presentation::InGame::View
