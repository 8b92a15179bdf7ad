#pragma once

#include "Core/Math.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Skill/SkillOrders.h"
#include "Domain/InGame/Model/Skill/SkillTargeting.h"

namespace Vorlan::Domain::InGame::Model {

class ISpecialSkillDamageCalculatable;
class ISpecialSkillStatus;

/// The player has confirmed the aim of a unit's special skill.
struct SpecialSkillRequest {
  IAllyUnit* Unit = nullptr;
  /// In world units.
  Vector2 Position;
};

/// Why aiming stopped without an execution.
struct SpecialSkillCancelReason {
  bool IsDead = false;
};

/// Asks the views to play a special skill's field effects at the aimed point.
struct SpecialSkillVfxNames {
  Vector2 Position;
  Model::VfxNames VfxNames;
};

/// An effect of a special skill that chooses its own targets among the units in the skill's circle.
struct SpecialSkillAdditionalEffect {
  std::unique_ptr<const ISkillEffect> SkillEffect;
  Model::TargetSide TargetSide;
  Model::TargetType TargetType;
};

/// One additional effect, bound to the units in the circle of one use. It chooses among them only when it executes, after the
/// skill's hits; there is no count and no random choice.
class SpecialSkillAdditionalEffectExecutable {
 public:
  /// Fails for a targeting type that an additional effect cannot have.
  SpecialSkillAdditionalEffectExecutable(IAllyUnit& owner, std::vector<SkillTargetingUnit> inRangeTargets,
                                         const SpecialSkillAdditionalEffect& additionalEffect);

  void Execute() const;

 private:
  [[nodiscard]] SkillTargets Targets() const;
  [[nodiscard]] bool IsTarget(const SkillTargetingUnit& unit) const;

  SkillTargetingUnit owner_;
  std::vector<SkillTargetingUnit> inRangeTargets_;
  const SpecialSkillAdditionalEffect& additionalEffect_;
};

/// An ally's aimed attack. The battle systems find the units in its circle and pay its cost. Owned by its unit.
class SpecialSkill {
 public:
  SpecialSkill(const ISpecialSkillDamageCalculatable& calculator, SpecialSkillOrder order, IAttackable& ownerUnit,
               const IInGameTime& inGameTime, SkillEffects effects, std::vector<SpecialSkillAdditionalEffect> additionalEffects);

  [[nodiscard]] IAttackable& OwnerUnit() const { return ownerUnit_; }
  [[nodiscard]] SpecialSkillTargetType TargetType() const { return SpecialSkillOrder::TargetType; }
  [[nodiscard]] Pixel SelectRange() const { return order_.SelectRange; }
  [[nodiscard]] Pixel AttackRange() const { return order_.AttackRange; }
  [[nodiscard]] Model::Attack Attack() const { return order_.Attack; }
  [[nodiscard]] Model::AttackPowerType AttackPowerType() const { return order_.AttackPowerType; }
  [[nodiscard]] ISpecialSkillPointPaid CostPoint() const { return order_.CostPoint; }
  [[nodiscard]] const VfxNames& EffectSetting() const { return order_.EffectSetting; }
  [[nodiscard]] const VfxNames& DamageEffectSetting() const { return order_.DamageEffectSetting; }
  [[nodiscard]] const SkillEffects& Effects() const { return effects_; }
  [[nodiscard]] const std::vector<SpecialSkillAdditionalEffect>& AdditionalEffects() const { return additionalEffects_; }

  /// Null until it is set.
  [[nodiscard]] const ISpecialSkillStatus* SpecialSkillStatus() const { return specialSkillStatus_; }
  [[nodiscard]] const ReactiveProperty<Model::Attack>& AffectedAttack() const { return affectedAttack_; }
  [[nodiscard]] const ReactiveProperty<Pixel>& AffectedAttackRange() const { return affectedAttackRange_; }
  [[nodiscard]] const ReactiveProperty<bool>& Enabled() const { return enabled_; }
  [[nodiscard]] const ReactiveProperty<Model::CoolTime>& CoolTime() const { return coolTime_; }
  [[nodiscard]] Stream<SpecialSkillVfxNames> OnRequestPlayVfx() const { return onRequestPlayVfx_; }
  [[nodiscard]] Stream<> OnExecutedSpecialSkill() const { return onExecutedSpecialSkill_; }

  /// From now on the affected attack and range follow the status's rates.
  void SetSpecialSkillStatus(const ISpecialSkillStatus& status);
  void UpdateEnabled(float specialPoint);
  /// Starts the cool time, and so fails while that is running.
  void Execute(const ISpawnedUnitList& spawnedUnitList, Vector2 position, SkillTargetSpan targets,
               std::span<const SpecialSkillAdditionalEffectExecutable> additionalEffects);
  /// The one hit of a use on one target.
  [[nodiscard]] DamageRequests GetDamageRequests(const IDamageable& target) const;
  /// An execution under way, in which the owner may have died, still runs to its end.
  void Dispose() { lifetime_.End(); }

 private:
  void StartCoolTime();

  const ISpecialSkillDamageCalculatable& calculator_;
  SpecialSkillOrder order_;
  IAttackable& ownerUnit_;
  const IInGameTime& inGameTime_;
  SkillEffects effects_;
  std::vector<SpecialSkillAdditionalEffect> additionalEffects_;
  const ISpecialSkillStatus* specialSkillStatus_ = nullptr;
  ReactiveProperty<Model::Attack> affectedAttack_;
  ReactiveProperty<Pixel> affectedAttackRange_;
  ReactiveProperty<bool> enabled_{false};
  ReactiveProperty<Model::CoolTime> coolTime_;
  Subject<SpecialSkillVfxNames> onRequestPlayVfx_;
  Subject<> onExecutedSpecialSkill_;
  Subscription cooling_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
