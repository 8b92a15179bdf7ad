#pragma once

#include "Domain/InGame/UseCase/Attack/EnemyShooterUnitAttacker.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Launches the shots of bosses, whose impacts the enemy shooters' system does not watch: each shot point that a boss reports
/// sends its projectiles as a shooting enemy's does. A boss is otherwise driven by its behaviour tree alone, and has no behaviour
/// while it has none.
class BossShotImpacts final : public Subscriber {
 public:
  BossShotImpacts(const IEnemySpawner& enemies, IEnemyShooterUnitAttacker& shooter);
};

}  // namespace Vorlan::Domain::InGame::UseCase
