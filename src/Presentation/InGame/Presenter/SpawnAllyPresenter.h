#pragma once

#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Presentation/InGame/View/Deck/AllyDragManager.h"
#include "Presentation/InGame/View/Deck/AllyTapSpawnManager.h"

namespace Vorlan::Presentation::InGame::Presenter {

/// Hands every finished placement gesture to the battle, which checks and places the hero or refuses.
class SpawnAllyPresenter final : public Subscriber {
 public:
  SpawnAllyPresenter(Domain::InGame::UseCase::SpawnAllyUnitFromDeck& spawn, const View::AllyDragManager& dragSpawn,
                     const View::AllyTapSpawnManager& tapSpawn) {
    const auto place = [&spawn](const View::SpawnRequestForm& request) { spawn.Do(*request.DeckUnit, request.PositionId); };
    dragSpawn.OnPlaceToPosition().Subscribe(lifetime_, place);
    tapSpawn.OnPlaceToPosition().Subscribe(lifetime_, place);
  }
};

}  // namespace Vorlan::Presentation::InGame::Presenter
