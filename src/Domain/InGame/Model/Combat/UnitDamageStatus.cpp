/*
 * Turns incoming damage, heals and buffs into hit point changes and events. Both Damage overloads
 * end in the batch one, which passes each request through Receive, then publishes one OnDamage for
 * the whole batch and OnDead if no hit points remain. Receive asks for invincibility, then avoid
 * and parry, then barriers, then the finishing blow, then guts, and an early answer skips the
 * later stages. Skill rates reach the defences and the maximum hit points through subscriptions
 * bound to lifetime_.
 */
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"

#include "Core/Log.h"
#include "Core/Random.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Effect/Barrier.h"
#include "Domain/InGame/Model/Effect/DamageSkillEffect.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

UnitDamageStatus::UnitDamageStatus(const DefenseProfile& profile, IGameHp& hp, const ISkillStatus& skillStatus,
                                   IBuffDebuffStatus& buffs, IRandomModule& random)
    : profile_(profile), hp_(hp), skillStatus_(skillStatus), buffs_(buffs), random_(random) {
  // Each change starts from the base value, so rates do not compound: base 200 at a normalized
  // rate of 1.5 gives 300, and back at 1 it gives 200 again.
  const auto scale = [this](ReactiveProperty<Defense>& affected, Defense base, const ReactiveProperty<PartRate>& rates) {
    rates.Subscribe(lifetime_,
                    [&affected, base](PartRate rate) { affected.SetValue(Defense(base.Value() * rate.Normalized())); });
  };
  skillStatus.ReceiveDamageRate().Subscribe(lifetime_, [this](PartRate rate) { receiveDamageRate_.SetValue(rate); });
  scale(affectedPhysicsDefense_, profile.PhysicsDefense, skillStatus.PhysicsDefenseRate());
  scale(affectedEnergyDefense_, profile.EnergyDefense, skillStatus.EnergyDefenseRate());
  skillStatus.MaxHpRate().Subscribe(lifetime_,
                                    [this](PartRate rate) { hp_.SetMaxHP(Model::HP(hp_.DefaultMaxHP() * rate.Normalized())); });
}

bool UnitDamageStatus::IsDyingBoss() const {
  constexpr float DyingRate = 0.1f;
  return IsBoss() && !hp_.IsDead() && hp_.Rate() <= DyingRate;
}

bool UnitDamageStatus::IsInvincible() const { return buffs_.Exists(BuffDebuffType::Invincible); }

void UnitDamageStatus::Damage(const DamageRequests& damageRequests) {
  DamageResults batch{damageRequests.DamageResource};
  batch.Results.reserve(damageRequests.Requests.size());
  for (const auto& request : damageRequests.Requests) {
    batch.Results.push_back(Receive(request, batch.DamageResource, batch.IsSpecialSkillFinisher));
  }
  onDamage_.OnNext(std::move(batch));
  if (hp_.IsDead()) onDead_.OnNext();
}

void UnitDamageStatus::Damage(const DamageSkillEffectBase& effect) {
  float amount = effect.EffectValue().Normalized();
  // The value is a share of the maximum, not of the current hit points: 0.1 of 2000 takes 200
  // however hurt the unit is.
  if (effect.Type() == DamageSkillEffectType::GimmickPercentDamageNoVfx) {
    amount *= hp_.MaxHP().Value();
  } else if (effect.Type() != DamageSkillEffectType::None) {
    Fail("{} は 未実装のダメージ種です", effect.Type());
  }

  const VfxNames& vfx = effect.EffectVfxNames().ActivationVfxNames;
  IAttackable* attacker = effect.Attacker();
  auto resource = attacker ? DamageResource::Create(*attacker, vfx, DamageType::DamageSkillEffect)
                           : DamageResource::CreateNoAttacker(vfx, DamageType::DamageSkillEffect);
  const auto batch = DamageRequests::Single(std::move(resource), *this, {Model::Damage(amount)});
  // The attacker's listeners hear of the batch before it lands, so they still see the target's
  // earlier hit points.
  if (attacker) attacker->AttackStatus().PostAttack(batch);
  Damage(batch);
}

void UnitDamageStatus::Heal(const HealResult& healResult) {
  if (buffs_.Exists(BuffDebuffType::HealDisabler)) {
    // A blocked heal is still published, with a zero amount, while the hit points stay untouched.
    onHeal_.OnNext(HealResult::CreateZero(healResult));
    return;
  }
  hp_.Heal(healResult.Heal);
  onHeal_.OnNext(healResult);
}

void UnitDamageStatus::Buff(const BuffResult& buffResult) { onBuff_.OnNext(buffResult); }

void UnitDamageStatus::Fatal() {
  hp_.Death();
  // Guts must come before the test, or a unit they bring back would be reported dead.
  buffs_.TryExecuteGuts(hp_);
  if (hp_.IsDead()) onDead_.OnNext();
}

void UnitDamageStatus::Dispose() {
  lifetime_.End();
  onDamage_.Dispose();
  onHeal_.Dispose();
  onBuff_.Dispose();
  onDead_.Dispose();
}

DamageResult UnitDamageStatus::Receive(const DamageRequest& request, const DamageResource& resource, bool& isFinisher) {
  if (IsInvincible()) return DamageResult::CreateNoDamage(request, NoDamage(hp_.CurrentHP()));
  if (const auto negation = RollNegation(); IsNegation(negation)) {
    return DamageResult::CreateDamageNegation(request, NoDamage(hp_.CurrentHP()), negation);
  }

  Model::Damage damage = request.Damage;
  float reductedDamage = 0;
  // Damage that is neither an attack nor a counter goes past the barrier and leaves it unworn.
  const bool meetsBarrier = resource.IsAttackDamage() || resource.BuffDebuffType == BuffDebuffType::CounterAttack;
  if (const auto barrier = meetsBarrier ? buffs_.TryGet<Barrier>() : nullptr) {
    const auto split = barrier->Damage(damage.Value());
    // A hit of 100 on a barrier that takes 70 leaves 30 for the hit points; a fully absorbed hit
    // leaves 0.
    damage = Model::Damage(split.ExceedDamage).AllowZero();
    reductedDamage = split.ReductedDamage;
  }

  // Tested before the hit lands. A boss that this hit brings from 12 to 5 percent is not finished
  // by it, but the next special skill hit does so, even in the same batch, if any damage gets past
  // the barrier.
  const bool finishes = resource.IsSpecialSkillAttackDamage() && damage.Value() > 0 && IsDyingBoss();
  const auto change = finishes ? hp_.Death() : hp_.Damage(damage);
  // TryExecuteGuts stands first so that the short circuit cannot skip it after a hit. The flag
  // carries over from earlier hits of the batch until guts clear it.
  isFinisher = !buffs_.TryExecuteGuts(hp_) && (isFinisher || finishes);
  return DamageResult::Create(request, change, reductedDamage);
}

DamageNegationType UnitDamageStatus::RollNegation() {
  const auto rolls = [this](PartRate chance) { return random_.Range(0, 10000) < chance.TenThousand(); };
  if (rolls(skillStatus_.AvoidRate().Value())) return DamageNegationType::Avoid;
  // Rolled only when avoid has failed: with a chance of 2000 for both, parry stops 0.8 x 0.2, or
  // 16 percent, of the hits.
  if (rolls(skillStatus_.ParryRate().Value())) return DamageNegationType::Parry;
  return DamageNegationType::None;
}

}  // namespace Vorlan::Domain::InGame::Model
