#pragma once

#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Decides which ground enemies the allies other than chargers hold back: the nearest, as many as their block level and none of a
/// higher one. All releases of a tick come before its new blocks.
class EnemyBlocker final : public PlaySystem {
 public:
  EnemyBlocker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units)
      : PlaySystem(time, mode), units_(units) {}

 private:
  void Tick() override;
  void BlockNearest(IAllyUnit& ally) const;

  const ISpawnedUnitList& units_;
};

/// A charger holds back only the enemy that it charges, within its attack area and from any point.
class EnemyBlockerByCharger final : public PlaySystem {
 public:
  EnemyBlockerByCharger(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units)
      : PlaySystem(time, mode), units_(units) {}

 private:
  void Tick() override;

  const ISpawnedUnitList& units_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
