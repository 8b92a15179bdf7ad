/*
 * Turns decided attacks into damage or healing on a target's status. Normal attacks go through
 * SendDamageToUnit, at once for a direct blow or on a projectile's arrival, while hits already
 * calculated take the shorter way of SendBuffDebuffDamage.
 */
#include "Domain/InGame/UseCase/Attack/Delivery.h"

#include <vector>

#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"

namespace Vorlan::Domain::InGame::UseCase {

DamageRequests SendDamageToUnit::Do(IAttackable& attacker, IUnitDamageStatus& target, VfxNames vfx) const {
  IUnitAttackStatus& attack = attacker.AttackStatus();
  auto resource = DamageResource::Create(attacker, std::move(vfx), DamageType::NormalAttack);
  const auto calculator = calculators_.Create(attacker, resource);
  // A base of 1 with 1 additional gives two hits, each calculated separately but delivered in one
  // batch.
  const int hitCount = attack.AttackContinuousCount().Value() + attack.AdditionalAttackParameters().GetAttackContinuousCount();

  std::vector<DamageRequest> hits;
  for (int hit = 0; hit < hitCount; ++hit) {
    hits.push_back(calculator.Calculate(target));
    // Announced once per hit, before the batch has reached the target.
    attacker.NormalAttackSubject().OnNext();
  }
  // The resource is moved away here, so the calculator must have finished with it.
  auto batch = DamageRequests::Multi(std::move(resource), target, std::move(hits));
  // The target takes the damage before the attacker is told of it.
  target.Damage(batch);
  attack.PostAttack(batch);
  return batch;
}

SendDamageToUnitByProjectile::SendDamageToUnitByProjectile(const IProjectilePool& projectiles,
                                                           const ISendDamageToUnit& sendDamage) {
  projectiles.OnShot().Subscribe(lifetime_, [this, &sendDamage](const ProjectilePtr& projectile) {
    // A reference, since the pool reuses only the projectiles that nobody holds.
    projectile->OnCompleted().Subscribe(lifetime_, [&sendDamage, &shot = *projectile] {
      sendDamage.Do(shot.Attacker(), shot.Target().DamageStatus(), shot.Vfx());
    });
  });
}

HealResult SendHealToUnit::Do(const IUnitAttackStatus& healer, IUnitDamageStatus& target) {
  HealResult heal{&target, Heal(healer.AffectedAttack().Value().Value()), BuffDebuffType::PercentageHeal};
  target.Heal(heal);
  return heal;
}

void SendBuffDebuffDamage::Do(IUnitDamageStatus& target, const DamageRequests& damageRequests) {
  target.Damage(damageRequests);
  if (const IAttackable* attacker = damageRequests.DamageResource.Attacker) attacker->AttackStatus().PostAttack(damageRequests);
}

}  // namespace Vorlan::Domain::InGame::UseCase
