#pragma once

#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Skill/SkillOrders.h"
#include "Domain/InGame/Model/Skill/SkillTargeting.h"

namespace Vorlan::Domain::InGame::Model {

class IActiveSkillDamageCalculatable;

/// The skill that the player, or the automatic switch, fires from an ally. `Start` begins its motion, the view reports the hit
/// frame with `Impact`, and the battle systems answer that with `Execute`. Owned by its unit.
class ActiveSkill final : public SkillTargetParameter {
 public:
  ActiveSkill(const IActiveSkillDamageCalculatable& calculator, ActiveSkillOrder order, IAllyUnit& owner, SkillEffects effects);

  [[nodiscard]] const std::string& Name() const { return order_.Name; }
  [[nodiscard]] const std::string& Detail() const { return order_.Detail; }
  [[nodiscard]] const SkillEffects& Effects() const { return effects_; }
  [[nodiscard]] IAttackable& OwnerUnit() const { return ownerUnit_; }
  [[nodiscard]] Model::AttackPowerType AttackPowerType() const { return order_.AttackPowerType; }
  [[nodiscard]] PartRate DamageRate() const { return order_.DamageRate; }
  [[nodiscard]] bool IsCritical() const { return order_.IsCritical; }
  [[nodiscard]] PartRate DefenseIgnoreRate() const { return order_.DefenseIgnoreRate; }
  [[nodiscard]] int AttackContinuousCount() const { return order_.AttackContinuousCount; }
  [[nodiscard]] const Model::VfxNames& VfxNames() const { return order_.VfxNames; }
  /// Its normalised value is seconds.
  [[nodiscard]] PartRate CoolTime() const { return order_.CoolTime; }

  /// False until the first `UpdateEnabled`.
  [[nodiscard]] const ReactiveProperty<bool>& Enabled() const { return enabled_; }
  [[nodiscard]] const ReactiveProperty<Model::CoolTime>& RemainingCoolTime() const { return remainingCoolTime_; }
  [[nodiscard]] Stream<> OnStart() const { return onStart_; }
  [[nodiscard]] Stream<> OnImpact() const { return onImpact_; }

  void UpdateRemainingCoolTime(float deltaTime) { remainingCoolTime_.SetValue(remainingCoolTime_.Value().Progress(deltaTime)); }
  void UpdateEnabled() { enabled_.SetValue(!remainingCoolTime_.Value().IsInCoolTime()); }
  /// Acts only before the first use.
  void ShortenFirstCoolTime(TimeUnit time);
  /// Acts only after the first use.
  void ShortenCoolTime(TimeUnit time);

  /// Restarts the cool time. Callers start only an enabled skill.
  void Start();
  void Impact() { onImpact_.OnNext(); }
  void Execute(const ISpawnedUnitList& spawnedUnitList, SkillTargetSpan targets) const;
  /// The hits of one use on one target, each rolled on its own.
  [[nodiscard]] DamageRequests GetDamageRequests(const IDamageable& target) const;

 private:
  void Shorten(TimeUnit time);

  const IActiveSkillDamageCalculatable& calculator_;
  ActiveSkillOrder order_;
  IAttackable& ownerUnit_;
  SkillEffects effects_;
  bool isFirstCoolTime_ = true;
  ReactiveProperty<bool> enabled_{false};
  ReactiveProperty<Model::CoolTime> remainingCoolTime_;
  Subject<> onStart_;
  Subject<> onImpact_;
};

}  // namespace Vorlan::Domain::InGame::Model
