/*
 * Combines the common enemy body with the ways of attacking: striking, shooting, or both. Callers
 * reach the shooting side through AsShooter and the striking side of a boss through AsMelee, and
 * both return the same object. The fort stands apart, built on the plain unit body without
 * movement or skills.
 */
#pragma once

#include <memory>

#include "Domain/InGame/Model/Condition/DummyEndConditionCountDetector.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnitBase.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"

namespace Vorlan::Domain::InGame::Model {

// Not final, because EnemyBoss builds on it. The body and the face share one virtual IEnemyUnit,
// so the body's methods also implement those of the face.
class EnemyMelee : public EnemyUnitBase, public IEnemyMelee {
 public:
  EnemyMelee(const EnemySpawn& spawn, const UnitServices& services) : EnemyUnitBase(spawn, services) {}

  [[nodiscard]] Stream<> OnAttackImpact() const final { return onImpact_; }
  // Whoever plays the attack calls this at the moment of the hit, and the subscribers of
  // OnAttackImpact then respond.
  void AttackImpact() final { onImpact_.OnNext(); }

 private:
  Subject<> onImpact_;
};

// Face decides which interface the shooter shows; the body and the projectile speed from the spawn
// order are handled alike for each.
template <class Face>
class ShootingEnemy final : public EnemyUnitBase, public Shooting<Face> {
 public:
  ShootingEnemy(const EnemySpawn& spawn, const UnitServices& services)
      : EnemyUnitBase(spawn, services), Shooting<Face>(spawn.Order.ProjectileSpeed) {}

  [[nodiscard]] IShooter* AsShooter() override { return this; }
};

using EnemyShooter = ShootingEnemy<IEnemyShooter>;
using EnemyAir = ShootingEnemy<IEnemyAir>;

/// Every enemy with a behaviour tree, whether or not its order marks it as a boss.
class EnemyBoss final : public EnemyMelee, public Shooting<IShooter>, public IEnemyBoss {
 public:
  EnemyBoss(const EnemySpawn& spawn, const UnitServices& services)
      : EnemyMelee(spawn, services), Shooting(spawn.Order.ProjectileSpeed) {}

  [[nodiscard]] IEnemyMelee& AsMelee() override { return *this; }
  // Overrides the null that a purely striking enemy inherits from the body.
  [[nodiscard]] IShooter* AsShooter() override { return this; }
};

/// Has a unit's statuses, so that the damage formulas treat it like any target.
class EnemyFort final : public UnitBody, public IEnemyFort {
 public:
  /// The spawn point belongs to the battle's routes.
  EnemyFort(EnemyIndex index, const FortSpawnOrder& order, const UnitDirectionPoint& spawnPoint, const UnitServices& services);

  [[nodiscard]] const Model::EnemyOrderId& EnemyOrderId() const override { return order_.EnemyOrderId; }
  [[nodiscard]] const Model::EnemyUnitId& EnemyUnitId() const override { return order_.EnemyUnitId; }
  [[nodiscard]] const Model::ResourceId& ResourceId() const override { return order_.ResourceId; }
  [[nodiscard]] const std::string& UnitName() const override { return order_.FortUnitName; }
  [[nodiscard]] const Unit::Model::EnemyDescription& EnemyDescription() const override { return order_.EnemyDescription; }
  [[nodiscard]] IEnemyPlacement& Placement() const override { return *placement_; }
  [[nodiscard]] const ReactiveProperty<Model::Position>& Position() const override { return placement_->Position(); }
  [[nodiscard]] IGameHp& HP() const override { return DamageStatus().HP(); }
  [[nodiscard]] IUnitAttackStatus& AttackStatus() const override;
  void Kill() override { Leave(DespawnedDead); }

 private:
  FortSpawnOrder order_;
  // Held by pointer, so that the const Placement() can still hand out a placement that callers may
  // change.
  std::unique_ptr<EnemyPlacement> placement_;
  DummyEndConditionCountDetector detector_;
};

}  // namespace Vorlan::Domain::InGame::Model
