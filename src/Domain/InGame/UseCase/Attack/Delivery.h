#pragma once

#include "Domain/InGame/Model/Combat/DamageCalculator.h"
#include "Domain/InGame/Model/Combat/Heal.h"
#include "Domain/InGame/Model/Combat/Projectile.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

// Each of these turns a decided attack into its effect on one target. None asks whether that target is still there.

/// Deals the hits of one normal attack, each rolled on its own, and then reports them to the attacker.
class SendDamageToUnit {
 public:
  explicit SendDamageToUnit(const DamageCalculatorFactory& calculators) : calculators_(calculators) {}

  DamageRequests Do(IAttackable& attacker, IUnitDamageStatus& target, VfxNames vfx) const;

 private:
  const DamageCalculatorFactory& calculators_;
};
using ISendDamageToUnit = SendDamageToUnit;

/// Deals the normal attack that a projectile of either side carries, when it arrives.
class SendDamageToUnitByProjectile final : public Subscriber {
 public:
  SendDamageToUnitByProjectile(const IProjectilePool& projectiles, const ISendDamageToUnit& sendDamage);
};

/// Heals by the healer's attack value, without spread or critical hits.
class SendHealToUnit {
 public:
  static HealResult Do(const IUnitAttackStatus& healer, IUnitDamageStatus& target);
};

/// Deals hits that a buff or debuff has calculated, and reports them to their attacker if they have one.
class SendBuffDebuffDamage {
 public:
  static void Do(IUnitDamageStatus& target, const DamageRequests& damageRequests);
};

}  // namespace Vorlan::Domain::InGame::UseCase
