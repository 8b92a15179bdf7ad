#pragma once

#include <memory>
#include <vector>

#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/Model/Effect/DamageSkillEffect.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

class IDirectlyEffectAdditive;

/// Brings one effect of a skill or gimmick to the units that it has chosen, in their order.
class ISkillEffect {
 public:
  virtual ~ISkillEffect() = default;
  [[nodiscard]] virtual SkillEffectType Type() const = 0;
  virtual void Execute(SkillTargetSpan targets) const = 0;
  /// Skips the targets that already bear the effect. One that leaves nothing behind is executed regardless.
  virtual void ExecuteIfNotAffected(SkillTargetSpan targets) const { Execute(targets); }
  /// Takes back whatever the effect left on the targets.
  virtual void End(SkillTargetSpan /*targets*/) const {}
};

using SkillEffects = std::vector<std::unique_ptr<const ISkillEffect>>;

/// Hands a definition to each target, which keeps a running copy of it, through the three given operations of the target.
template <class Definition, SkillEffectType Family, auto Add, auto AddIfNotAffected, auto Remove>
class GrantingSkillEffect : public ISkillEffect {
 public:
  explicit GrantingSkillEffect(std::shared_ptr<const Definition> definition) : definition_(std::move(definition)) {}

  [[nodiscard]] SkillEffectType Type() const final { return Family; }
  void Execute(SkillTargetSpan targets) const override { Apply(Add, targets); }
  void ExecuteIfNotAffected(SkillTargetSpan targets) const override { Apply(AddIfNotAffected, targets); }
  void End(SkillTargetSpan targets) const final { Apply(Remove, targets); }

 protected:
  std::shared_ptr<const Definition> definition_;

 private:
  void Apply(void (ISkillEffectable::*operation)(const Definition&), SkillTargetSpan targets) const {
    for (ISkillEffectable* target : targets) (target->*operation)(*definition_);
  }
};

using StatusUpDownSkillEffect =
    GrantingSkillEffect<IOriginalStatusUpDown, SkillEffectType::StatusUpDown, &ISkillEffectable::AddStatusEffect,
                        &ISkillEffectable::AddStatusEffectIfNotAffected, &ISkillEffectable::RemoveStatusEffect>;

using EnchantAttackSkillEffect =
    GrantingSkillEffect<IOriginalEnchantAttackEffect, SkillEffectType::EnchantAttack, &ISkillEffectable::AddEnchantAttackEffect,
                        &ISkillEffectable::AddEnchantAttackEffectIfNotAffected, &ISkillEffectable::RemoveEnchantAttackEffect>;

using CriticalTargetingSkillEffect =
    GrantingSkillEffect<IOriginalCriticalTargetingEffect, SkillEffectType::CriticalTargeting,
                        &ISkillEffectable::AddCriticalTargetingEffect, &ISkillEffectable::AddCriticalTargetingEffectIfNotAffected,
                        &ISkillEffectable::RemoveCriticalTargetingEffect>;

/// Grants a buff or debuff that lasts; an immediate one is queued for all targets at once instead.
class BuffDebuffSkillEffect final
    : public GrantingSkillEffect<IOriginalBuffDebuff, SkillEffectType::BuffDebuff, &ISkillEffectable::AddBuffDebuff,
                                 &ISkillEffectable::AddBuffDebuffIfNotAffected, &ISkillEffectable::RemoveBuffDebuff> {
 public:
  BuffDebuffSkillEffect(IDirectlyEffectAdditive& directlyEffects, std::shared_ptr<const IOriginalBuffDebuff> definition)
      : GrantingSkillEffect(std::move(definition)), directlyEffects_(directlyEffects) {}

  void Execute(SkillTargetSpan targets) const override;
  void ExecuteIfNotAffected(SkillTargetSpan targets) const override;

 private:
  IDirectlyEffectAdditive& directlyEffects_;
};

/// Adds onset points towards an ailment.
class DisorderSkillEffect final : public ISkillEffect {
 public:
  DisorderSkillEffect(OnsetPointCollections& onsetPoints, DisorderType disorderType, DisorderOnsetPoint points)
      : onsetPoints_(onsetPoints), disorderType_(disorderType), points_(points) {}

  [[nodiscard]] SkillEffectType Type() const override { return SkillEffectType::Disorder; }
  void Execute(SkillTargetSpan targets) const override;

 private:
  OnsetPointCollections& onsetPoints_;
  DisorderType disorderType_;
  DisorderOnsetPoint points_;
};

/// Deals direct damage.
class DamageSkillEffect final : public ISkillEffect {
 public:
  explicit DamageSkillEffect(DamageSkillEffectBase damage) : damage_(std::move(damage)) {}

  [[nodiscard]] SkillEffectType Type() const override { return SkillEffectType::DamageSkillEffect; }
  void Execute(SkillTargetSpan targets) const override;

 private:
  DamageSkillEffectBase damage_;
};

}  // namespace Vorlan::Domain::InGame::Model
