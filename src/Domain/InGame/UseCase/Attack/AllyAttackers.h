#pragma once

#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/UseCase/Attack/AttackCycle.h"
#include "Domain/InGame/UseCase/Attack/Delivery.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"

namespace Vorlan::Domain::InGame::UseCase {

/// A tank strikes only the enemies that it blocks within its block range; one of the soldier class strikes them all.
class TankUnitAttacker final : public AllyAttackSystem {
 public:
  TankUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                   const IAllySpawner& allies, const ISendDamageToUnit& sendDamage, const IVfxCollection& vfx);

 private:
  [[nodiscard]] Targets TargetsOf(const IAllyUnit& tank) const override;
};

/// A shooter aims at the enemies that it blocks, then at those within its attack area: one that is both is shot at twice. The
/// shooter and gunner classes prefer air enemies.
class AllyShooterUnitAttacker final : public AllyAttackSystem {
 public:
  AllyShooterUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                          const IAllySpawner& allies, IProjectilePool& projectiles);

 private:
  [[nodiscard]] Targets TargetsOf(const IAllyUnit& shooter) const override;
};

/// A healer heals the other allies within its attack area, the least wounded first, even while it is immobile or relocating.
class UnitRecoverer final : public AllyAttackSystem {
 public:
  UnitRecoverer(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                const IAllySpawner& allies);

 private:
  [[nodiscard]] bool CanAct(const IAllyUnit&) const override { return true; }
  [[nodiscard]] Targets TargetsOf(const IAllyUnit& healer) const override;
};

/// A charger strikes the one target that the `ChargerMover` has chosen, each time that this turns its routine to combat.
class ChargerUnitAttacker final : public PlaySystem {
 public:
  ChargerUnitAttacker(const IInGameTime& time, const IReadOnlyInGameModeStatus& mode, const ISpawnedUnitList& units,
                      const IAllySpawner& allies, const ISendDamageToUnit& sendDamage, const IVfxCollection& vfx);

 private:
  void Tick() override;
  void Watch(IAllyCharger& charger);
  void Impact(IAllyCharger& charger, MotionNumber motion) const;

  const ISpawnedUnitList& units_;
  const ISendDamageToUnit& sendDamage_;
  const IVfxCollection& vfx_;
};

}  // namespace Vorlan::Domain::InGame::UseCase
