#pragma once

#include <vector>

#include "Core/Container.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// Opens the introductory battle with the whole deck on the field: the hero of slot k − 1 on point k, for k from 1 to 8.
class FirstSpawnedAllies final : public IInitializable {
 public:
  FirstSpawnedAllies(Domain::InGame::UseCase::IAllySpawner& allySpawner, const Battle::IAllyPlaces& places,
                     const Battle::IDeck& deck);

  /// A point or slot that is missing, or an order that the battle refuses, leaves its point empty and the others placed.
  void Initialize() override;

 private:
  Domain::InGame::UseCase::IAllySpawner& allySpawner_;
  std::vector<Battle::AllySpawnOrder> spawnOrders_;
};

}  // namespace Vorlan::Presentation::InGame::View
