#pragma once

#include "Domain/InGame/Model/Condition/ValidCondition.h"
#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Skill/SkillOrders.h"
#include "Domain/InGame/Model/Skill/SkillTargeting.h"

namespace Vorlan::Domain::InGame::Model {

/// A list of effects bound to an activation condition. It keeps no time and chooses no targets: the battle systems tell it when
/// to act and on whom.
class ConditionalSkill {
 public:
  [[nodiscard]] const SkillEffects& Effects() const { return effects_; }
  [[nodiscard]] IValidCondition& ValidCondition() const { return *validCondition_; }

  /// Applies every effect and remembers the targets, in place of earlier ones.
  void Execute(SkillTargetSpan targets);
  /// Applies each effect to the targets that do not bear it yet, and remembers nothing.
  void ExecuteIfNotAffected(SkillTargetSpan targets) const;
  /// Ends every effect on the remembered targets and forgets them.
  void End();
  void End(SkillTargetSpan targets) const;

 protected:
  ConditionalSkill(std::unique_ptr<IValidCondition> validCondition, SkillEffects effects)
      : validCondition_(std::move(validCondition)), effects_(std::move(effects)) {}

 private:
  std::unique_ptr<IValidCondition> validCondition_;
  SkillEffects effects_;
  SkillTargets rememberedTargets_;
};

/// A passive, class, gadget or unison skill. Owned by its unit.
class AutoSkill final : public ConditionalSkill, public SkillTargetParameter {
 public:
  AutoSkill(const AutoSkillOrder& order, SkillTargetingUnit owner, std::unique_ptr<IValidCondition> validCondition,
            SkillEffects effects)
      : ConditionalSkill(std::move(validCondition), std::move(effects)),
        SkillTargetParameter(owner, order.TargetSide, order.TargetType, order.Range, order.TargetValue) {}

  void ShortenFirstCoolTime(TimeUnit time) { ValidCondition().ShortenFirstCoolTime(time); }
  void ShortenCoolTime(TimeUnit time) { ValidCondition().ShortenCoolTime(time); }
  void Dispose() { ValidCondition().Dispose(); }
};

/// A skill of the stage itself, which acts on whole sides. It lives for the whole battle.
class Gimmick final : public ConditionalSkill {
 public:
  Gimmick(GimmickOrder order, std::unique_ptr<IValidCondition> validCondition, SkillEffects effects)
      : ConditionalSkill(std::move(validCondition), std::move(effects)), order_(std::move(order)) {}

  [[nodiscard]] const std::string& Detail() const { return order_.Detail; }
  [[nodiscard]] GimmickTargetSide TargetSide() const { return order_.TargetSide; }
  // Master data carries these three, but the choice of targets does not read them.
  [[nodiscard]] TargetType TargetingType() const { return order_.TargetType; }
  [[nodiscard]] Pixel TargetRange() const { return order_.Range; }
  [[nodiscard]] int TargetValue() const { return order_.TargetValue; }

 private:
  GimmickOrder order_;
};

}  // namespace Vorlan::Domain::InGame::Model
