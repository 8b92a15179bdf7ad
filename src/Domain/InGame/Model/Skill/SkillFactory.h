#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Skill/SkillOrders.h"

namespace Vorlan::Domain::InGame::Model {

class BuffDebuffProvider;
class CriticalTargetingEffectProvider;
class EnchantAttackEffectProvider;
class IActiveSkillDamageCalculatable;
class ISpecialSkillDamageCalculatable;
class StatusUpDownProvider;
class ValidConditionProvider;
struct SpecialSkillAdditionalEffect;

/// Turns effect orders into skill effects, each with an identity of its own. An unbind is moved to the front of its list, so that
/// it cannot undo a status down of the same skill. One per battle.
class SkillEffectFactory {
 public:
  SkillEffectFactory(StatusUpDownProvider& statusUpDowns, BuffDebuffProvider& buffDebuffs,
                     EnchantAttackEffectProvider& enchantAttacks, CriticalTargetingEffectProvider& criticalTargetings,
                     OnsetPointCollections& onsetPoints, IDirectlyEffectAdditive& directlyEffects)
      : statusUpDowns_(statusUpDowns),
        buffDebuffs_(buffDebuffs),
        enchantAttacks_(enchantAttacks),
        criticalTargetings_(criticalTargetings),
        onsetPoints_(onsetPoints),
        directlyEffects_(directlyEffects) {}

  /// `owner` is null for a gimmick. Fails for a code of no family.
  [[nodiscard]] SkillEffects Create(std::span<const SkillEffectOrder> orders, IBattleUnit* owner) const;
  [[nodiscard]] std::vector<SpecialSkillAdditionalEffect> CreateAdditional(
      std::span<const SpecialSkillAdditionalEffectOrder> orders, IBattleUnit& owner) const;

 private:
  [[nodiscard]] std::unique_ptr<const ISkillEffect> CreateOne(const SkillEffectOrder& order, IBattleUnit* owner) const;

  const StatusUpDownProvider& statusUpDowns_;
  const BuffDebuffProvider& buffDebuffs_;
  const EnchantAttackEffectProvider& enchantAttacks_;
  const CriticalTargetingEffectProvider& criticalTargetings_;
  OnsetPointCollections& onsetPoints_;
  IDirectlyEffectAdditive& directlyEffects_;
};

/// Builds the skills of a newly made unit from their orders; first cool times run from that moment. One per battle.
class SkillFactory {
 public:
  SkillFactory(SkillEffectFactory& effects, ValidConditionProvider& conditions, IInGameTime& inGameTime,
               IActiveSkillDamageCalculatable& activeSkillDamage, ISpecialSkillDamageCalculatable& specialSkillDamage)
      : effects_(effects),
        conditions_(conditions),
        inGameTime_(inGameTime),
        activeSkillDamage_(activeSkillDamage),
        specialSkillDamage_(specialSkillDamage) {}

  [[nodiscard]] std::shared_ptr<ISpecialSkill> CreateSpecial(const SpecialSkillOrder& order, IAllyUnit& owner) const;
  [[nodiscard]] std::shared_ptr<IActiveSkill> CreateActive(const ActiveSkillOrder& order, IAllyUnit& owner) const;
  [[nodiscard]] AutoSkills CreateAuto(std::span<const AutoSkillOrder> orders, IAllyUnit& owner) const;
  [[nodiscard]] AutoSkills CreateAuto(std::span<const AutoSkillOrder> orders, IEnemyUnit& owner) const;

 private:
  template <class Owner>
  [[nodiscard]] AutoSkills CreateAutoFor(std::span<const AutoSkillOrder> orders, Owner& owner) const;

  const SkillEffectFactory& effects_;
  const ValidConditionProvider& conditions_;
  const IInGameTime& inGameTime_;
  const IActiveSkillDamageCalculatable& activeSkillDamage_;
  const ISpecialSkillDamageCalculatable& specialSkillDamage_;
};

/// Builds the stage's gimmicks, once, at the start of the battle.
class GimmickCreator {
 public:
  explicit GimmickCreator(SkillEffectFactory& effects) : effects_(effects) {}

  [[nodiscard]] std::vector<std::shared_ptr<IGimmick>> Create(std::span<const GimmickOrder> orders) const;

 private:
  const SkillEffectFactory& effects_;
};
using IGimmickCreator = GimmickCreator;

}  // namespace Vorlan::Domain::InGame::Model
