#pragma once

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Combat/Heal.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Domain/InGame/Model/Value/BattleIds.h"

namespace Vorlan::Domain::InGame::Model {

/// A unit's defensive values before skills.
struct DefenseProfile {
  UniqueUnitIndex UnitIndex;
  bool IsBoss = false;
  Defense PhysicsDefense;
  Defense EnergyDefense;
};

/// The receiving side of a unit or fort: the one place that decides invincibility, avoid, parry, barriers, finishing blows and
/// guts. Its unit may be disposed inside any of its events; after that it publishes nothing.
class UnitDamageStatus {
 public:
  UnitDamageStatus(const DefenseProfile& profile, IGameHp& hp, const ISkillStatus& skillStatus, IBuffDebuffStatus& buffs,
                   IRandomModule& random);

  [[nodiscard]] UniqueUnitIndex UnitIndex() const { return profile_.UnitIndex; }
  [[nodiscard]] Defense PhysicsDefense() const { return profile_.PhysicsDefense; }
  [[nodiscard]] Defense EnergyDefense() const { return profile_.EnergyDefense; }
  [[nodiscard]] const ReactiveProperty<PartRate>& ReceiveDamageRate() const { return receiveDamageRate_; }
  [[nodiscard]] const ReactiveProperty<Defense>& AffectedPhysicsDefense() const { return affectedPhysicsDefense_; }
  [[nodiscard]] const ReactiveProperty<Defense>& AffectedEnergyDefense() const { return affectedEnergyDefense_; }
  [[nodiscard]] IGameHp& HP() const { return hp_; }
  [[nodiscard]] bool IsBoss() const { return profile_.IsBoss; }
  /// A living boss at a tenth of its hit points or less, which any special skill finishes off.
  [[nodiscard]] bool IsDyingBoss() const;
  [[nodiscard]] bool IsInvincible() const;

  [[nodiscard]] Stream<DamageResults> OnDamage() const { return onDamage_; }
  [[nodiscard]] Stream<HealResult> OnHeal() const { return onHeal_; }
  [[nodiscard]] Stream<BuffResult> OnBuff() const { return onBuff_; }
  /// Follows `OnDamage` for every batch that leaves the unit without hit points, also when it had none before.
  [[nodiscard]] Stream<> OnDead() const { return onDead_; }

  void Damage(const DamageRequests& damageRequests);
  void Damage(const DamageSkillEffectBase& effect);
  void Heal(const HealResult& healResult);
  /// Tells the views that a buff or debuff was applied.
  void Buff(const BuffResult& buffResult);
  /// Instant death, which only guts can undo.
  void Fatal();
  void Dispose();

 private:
  DamageResult Receive(const DamageRequest& request, const DamageResource& resource, bool& isFinisher);
  DamageNegationType RollNegation();

  DefenseProfile profile_;
  IGameHp& hp_;
  const ISkillStatus& skillStatus_;
  IBuffDebuffStatus& buffs_;
  IRandomModule& random_;
  ReactiveProperty<PartRate> receiveDamageRate_;
  ReactiveProperty<Defense> affectedPhysicsDefense_;
  ReactiveProperty<Defense> affectedEnergyDefense_;
  Subject<DamageResults> onDamage_;
  Subject<HealResult> onHeal_;
  Subject<BuffResult> onBuff_;
  Subject<> onDead_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
