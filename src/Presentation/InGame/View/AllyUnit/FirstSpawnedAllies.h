#pragma once

#include <vector>

#include "Core/Container.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::View {

/// Opens the introductory battle with the whole deck on the field: the hero of slot k − 1 on point k, for k from 1 to 8. A hero
/// that leaves the field comes back to its point once its cool time is over and the point is free, while a lesson still to come
/// points at it: the player has no deck to place it again while the lessons hold the input. Others stay for the player to place.
class FirstSpawnedAllies final : public IInitializable, public Subscriber {
 public:
  FirstSpawnedAllies(Domain::InGame::UseCase::IAllySpawner& allySpawner, const Battle::IAllyPlaces& places,
                     const Battle::IDeck& deck, const Battle::ISpawnedUnitList& field, const Battle::IPlayerCost& cost,
                     const Battle::IInGameTime& time, const Domain::Tutorial::System::UseCase::ITutorialGroup& lessons);

  /// A point or slot that is missing, or an order that the battle refuses, leaves its point empty and the others placed.
  void Initialize() override;

 private:
  [[nodiscard]] bool IsOnField(const Battle::AllySpawnOrder& order) const;
  [[nodiscard]] bool IsAwaitedByALesson(const Battle::AllySpawnOrder& order) const;
  void BringBack();

  Domain::InGame::UseCase::IAllySpawner& allySpawner_;
  const Battle::IAllyPlaces& places_;
  const Battle::ISpawnedUnitList& field_;
  const Battle::IPlayerCost& cost_;
  const Battle::IInGameTime& time_;
  const Domain::Tutorial::System::UseCase::ITutorialGroup& lessons_;
  std::vector<Battle::AllySpawnOrder> spawnOrders_;
  /// By order: whether its hero has stood on the field. One that the battle refused at the start is not asked for again.
  std::vector<bool> hasStood_;
};

}  // namespace Vorlan::Presentation::InGame::View
