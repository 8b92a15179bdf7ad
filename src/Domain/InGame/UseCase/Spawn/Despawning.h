#pragma once

#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Flow/Bastion.h"
#include "Domain/InGame/UseCase/BattleSystem.h"
#include "Domain/User/Model/UserPreferences.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Takes an ally back: part of its cost is refunded, and its hero's next sortie costs more.
class WithdrawalAlly {
 public:
  WithdrawalAlly(const IDeck& deck, IPlayerCost& cost, IAllyUnitAdditive& field) : deck_(deck), cost_(cost), field_(field) {}

  /// Does nothing for an ally that has already left.
  void Do(IAllyUnit& unit);

 private:
  const IDeck& deck_;
  IPlayerCost& cost_;
  IAllyUnitAdditive& field_;
};
using IWithdrawalAlly = WithdrawalAlly;

/// Takes dead allies off the field. Their despawn is published while they are still on the live list.
class DespawnAllyOnDead final : public Subscriber {
 public:
  DespawnAllyOnDead(IAllyUnitAdditive& field, const ISpawnedUnitList& units);
};

/// Kills every enemy but the bosses.
class DespawnEnemiesWithoutBoss {
 public:
  DespawnEnemiesWithoutBoss(const ISpawnedUnitList& units, const User::Model::IReadUserPreferences& preferences)
      : units_(units), preferences_(preferences) {}

  void Do();

 private:
  const ISpawnedUnitList& units_;
  const User::Model::IReadUserPreferences& preferences_;
};
using IDespawnEnemiesWithoutBoss = DespawnEnemiesWithoutBoss;

/// An enemy that reaches the bastion takes one hit point from it; a boss takes all, even while the bastion is invincible.
class DamageToBastion final : public Subscriber {
 public:
  DamageToBastion(IBastion& bastion, const ISpawnedUnitList& units);
};

}  // namespace Vorlan::Domain::InGame::UseCase
