/*
 * Flies shots towards moving targets and recycles them through a pool. Spawn picks the effect,
 * takes a free projectile, starts it and then publishes it; from there each clock update calls Fly
 * until the shot has arrived and reported its completion.
 */
#include "Domain/InGame/Model/Combat/Projectile.h"

#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

Vector2 Projectile::EndPosition() const { return target_->BodyArea().Center().ToVector2() + Vector2{0, 1}; }

void Projectile::Shot(std::shared_ptr<IAttackable> attacker, IDamageable& target, Vector2 shotPoint, Speed speed, VfxNames vfx) {
  attacker_ = std::move(attacker);
  target_ = &target;
  start_ = current_ = shotPoint;
  speed_ = speed;
  vfx_ = std::move(vfx);
  isHit_ = isCompleted_ = false;
  // A fresh stream keeps subscribers of an earlier shot from hearing about this one.
  onCompleted_.emplace();
  flight_ = time_.OnUpdate().Subscribe(lifetime_.Renew(), [this] { Fly(); });
}

void Projectile::Dispose() {
  onCompleted_->Dispose();
  lifetime_.Clear();
}

void Projectile::Fly() {
  constexpr float HitDistance = 0.1f;
  // Arrival was noted on the previous tick, so the end position can be seen for one tick before
  // completion. The flag is set before publishing, so subscribers already find the shot completed.
  if (isHit_) {
    isCompleted_ = true;
    onCompleted_->OnNext();
    Dispose();
    return;
  }
  const Vector2 end = EndPosition();
  current_ = MoveTowards(current_, end, speed_.Value() * time_.DeltaTime());
  // Catches a target that has passed behind the shooter: with the start at 0, the shot at 2 and
  // the target at -1, the product is -2 and the shot counts as a hit.
  const bool isTargetBehindShotPoint = Dot(end - start_, current_ - start_) < 0;
  isHit_ = Distance(current_, end) < HitDistance || isTargetBehindShotPoint;
}

ProjectilePtr ProjectilePool::Spawn(std::shared_ptr<IAttackable> attacker, IDamageable& target, Vector2 shotPoint, Speed speed) {
  // Read before the attacker is moved into the shot below.
  const auto id = attacker->AttackerUnitId();
  auto vfx = id.IsAlly() ? vfx_.GetAttack1(id.AsAllyUnitId()) : vfx_.GetAttack(id.AsEnemyUnitId());
  auto projectile = Take();
  projectile->Shot(std::move(attacker), target, shotPoint, speed, std::move(vfx));
  onShot_.OnNext(projectile);
  return projectile;
}

void ProjectilePool::Dispose() {
  onShot_.Dispose();
  for (const auto& projectile : projectiles_) projectile->Dispose();
}

ProjectilePtr ProjectilePool::Take() {
  for (const auto& projectile : projectiles_) {
    // Both tests are needed: a landed shot may still be held by a view, and a flying one may be
    // held by nobody but the pool.
    if (projectile.use_count() == 1 && projectile->IsFree()) return projectile;
  }
  return projectiles_.emplace_back(std::make_shared<Projectile>(time_));
}

}  // namespace Vorlan::Domain::InGame::Model
