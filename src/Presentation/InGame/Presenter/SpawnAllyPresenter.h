#pragma once

#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Presentation/InGame/View/Deck/AllyTapSpawnManager.h"

namespace Vorlan::Presentation::InGame::Presenter {

/// Hands every finished placement gesture to the battle, which checks and places the hero or refuses.
class SpawnAllyPresenter final : public Subscriber {
 public:
  SpawnAllyPresenter(Domain::InGame::UseCase::SpawnAllyUnitFromDeck& spawn, const View::AllyTapSpawnManager& tapSpawn) {
    tapSpawn.OnPlaceToPosition().Subscribe(
        lifetime_, [&spawn](const View::SpawnRequestForm& request) { spawn.Do(*request.DeckUnit, request.PositionId); });
  }
};

}  // namespace Vorlan::Presentation::InGame::Presenter
