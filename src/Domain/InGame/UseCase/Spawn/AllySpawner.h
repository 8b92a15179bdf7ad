#pragma once

#include <tuple>

#include "Domain/InGame/Model/Ally/AllyCharger.h"
#include "Domain/InGame/Model/Ally/AllyCounter.h"
#include "Domain/InGame/Model/Ally/AllySpawnOrder.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Assembly/AllyUnitFactory.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Flow/InGameToast.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Places heroes of the deck. A hero's cool time runs from the moment that its ally leaves the field again.
class AllySpawner final : public Subscriber {
 public:
  AllySpawner(const IAllyPlaces& places, const IAllyCounter& counter, const IPlayerCost& cost, IInGameToast& toast,
              const AllyUnitFactory& factory, IAllyUnitAdditive& field)
      : places_(places), counter_(counter), cost_(cost), toast_(toast), factory_(factory), field_(field) {}

  // Each ally comes on exactly one of these four, before it joins the live list. Healers count as melee units.
  [[nodiscard]] Stream<AllySpawnResult<IAllyMelee>> OnSpawnedMelee() const { return std::get<Of<IAllyMelee>>(byKind_); }
  [[nodiscard]] Stream<AllySpawnResult<IAllyShooter>> OnSpawnedShooter() const { return std::get<Of<IAllyShooter>>(byKind_); }
  [[nodiscard]] Stream<AllySpawnResult<IAllyCharger>> OnSpawnedCharge() const { return std::get<Of<IAllyCharger>>(byKind_); }
  [[nodiscard]] Stream<AllySpawnResult<IAllyTank>> OnSpawnedTank() const { return std::get<Of<IAllyTank>>(byKind_); }

  // These follow the joining, in this order.
  [[nodiscard]] Stream<IAllySpawnOrder> OnSpawned() const { return onSpawned_; }
  [[nodiscard]] Stream<IAllyUnit*> OnSpawnedUnit() const { return onSpawnedUnit_; }

  /// A refusal changes nothing. The player is told only of a full field, since the controls rule out the other reasons.
  void Spawn(const IAllySpawnOrder& order);

 private:
  template <class Kind>
  using Of = Subject<AllySpawnResult<Kind>>;

  [[nodiscard]] bool Admit(const IAllySpawnOrder& order);

  const IAllyPlaces& places_;
  const IAllyCounter& counter_;
  const IPlayerCost& cost_;
  IInGameToast& toast_;
  const AllyUnitFactory& factory_;
  IAllyUnitAdditive& field_;
  std::tuple<Of<IAllyMelee>, Of<IAllyShooter>, Of<IAllyCharger>, Of<IAllyTank>> byKind_;
  Subject<IAllySpawnOrder> onSpawned_;
  Subject<IAllyUnit*> onSpawnedUnit_;
};
using IAllySpawner = AllySpawner;

/// What the controls call when the player has put a hero on a point. Success shows in the spawner's streams.
class SpawnAllyUnitFromDeck {
 public:
  SpawnAllyUnitFromDeck(const AllySpawnOrderFactory& orders, IAllySpawner& spawner) : orders_(orders), spawner_(spawner) {}

  void Do(const IDeckUnit& deckUnit, PositionId positionId) { spawner_.Spawn(orders_.Create(deckUnit.Index(), positionId)); }

 private:
  const AllySpawnOrderFactory& orders_;
  IAllySpawner& spawner_;
};
using ISpawnAllyUnitFromDeck = SpawnAllyUnitFromDeck;

/// Pays for every ally that is placed.
class PlayerCostDecrease final : public Subscriber {
 public:
  PlayerCostDecrease(const IAllySpawner& spawner, IPlayerCost& cost);

  [[nodiscard]] Stream<> OnDecrease() const { return onDecrease_; }

 private:
  Subject<> onDecrease_;
};
using IPlayerCostDecrease = PlayerCostDecrease;

}  // namespace Vorlan::Domain::InGame::UseCase
