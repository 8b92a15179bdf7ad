/*
 * Sets up a fort as a unit body with defence and hit points, no effects, and a removal triggered
 * by its own death.
 */
#include "Domain/InGame/Model/Enemy/EnemyKinds.h"

#include "Domain/InGame/Model/Unit/UnitStatuses.h"

namespace Vorlan::Domain::InGame::Model {

EnemyFort::EnemyFort(EnemyIndex index, const FortSpawnOrder& order, const UnitDirectionPoint& spawnPoint,
                     const UnitServices& services)
    : UnitBody(index), order_(order), placement_(std::make_unique<EnemyPlacement>(order.DirectionId, spawnPoint)) {
  // A fort order has no boss mark and no attack values, so those parts of the profile keep their
  // defaults.
  const DefenseProfile defense{.UnitIndex = index, .PhysicsDefense = order.PhysicalDefense, .EnergyDefense = order.EnergyDefense};
  Assemble({.MaxHP = order.MaxHP, .Defense = defense}, {placement_->Position(), Pixel(0), order.HitArea}, detector_, services);
  StopEffects();  // From the start: nothing but damage touches a fort.
  DamageStatus().OnDead().Subscribe(lifetime_, [this] { Kill(); });
}

IUnitAttackStatus& EnemyFort::AttackStatus() const { return statuses_->Attack; }

}  // namespace Vorlan::Domain::InGame::Model
