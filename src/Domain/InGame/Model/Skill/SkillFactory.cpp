/*
 * Assembles live skills and gimmicks from their orders. Each path first has `SkillEffectFactory`
 * turn the effect orders into effects, then hands these to the new skill, together with an
 * activation condition if the skill fires by itself. The owner runs through all of it: units pass
 * themselves, gimmicks pass null, and that choice selects how buffs and damage effects are made.
 */
#include "Domain/InGame/Model/Skill/SkillFactory.h"

#include <algorithm>

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Condition/ValidConditionProvider.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/OnHitEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/AutoSkill.h"
#include "Domain/InGame/Model/Skill/SpecialSkill.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

// Works on a copy, as the orders are read-only, and keeps the order within both groups: status,
// unbind, buff becomes unbind, status, buff. Being generic, it returns additional orders whole,
// with their target side and type.
template <class Order>
std::vector<Order> UnbindFirst(std::span<const Order> orders) {
  std::vector<Order> sorted(orders.begin(), orders.end());
  std::ranges::stable_partition(sorted, [](const Order& order) { return order.EffectType == EffectType::Unbind; });
  return sorted;
}

template <class Side>
ActivationLimits LimitsOf(const ConditionalSkillOrder<Side>& order) {
  // The count limit passes unchanged, so an order's 0 for unlimited must mean the same to the
  // conditions.
  return {.FirstCoolTime = order.FirstCoolTime, .CoolTime = order.CoolTime, .ActivateMaxCount = order.SkillCountLimit};
}

}  // namespace

SkillEffects SkillEffectFactory::Create(std::span<const SkillEffectOrder> orders, IBattleUnit* owner) const {
  SkillEffects effects;
  for (const auto& order : UnbindFirst(orders)) effects.push_back(CreateOne(order, owner));
  return effects;
}

std::vector<SpecialSkillAdditionalEffect> SkillEffectFactory::CreateAdditional(
    std::span<const SpecialSkillAdditionalEffectOrder> orders, IBattleUnit& owner) const {
  std::vector<SpecialSkillAdditionalEffect> effects;
  // `CreateOne` sees only the `SkillEffectOrder` part; the targeting fields are carried alongside
  // the finished effect.
  for (const auto& order : UnbindFirst(orders)) effects.push_back({CreateOne(order, &owner), order.TargetSide, order.TargetType});
  return effects;
}

// Tries one effect family after another, and the first that recognises the code builds the effect.
// If a code belonged to two families, the order of these checks would decide.
std::unique_ptr<const ISkillEffect> SkillEffectFactory::CreateOne(const SkillEffectOrder& order, IBattleUnit* owner) const {
  // Binds by position, so the names must follow the declaration order of the fields in
  // `SkillEffectOrder`.
  const auto& [code, value, isStackable, endType, endValue] = order;
  const Guid guid = Guid::New();
  if (const auto type = TryParseToStatusUpDownType(code)) {
    return std::make_unique<StatusUpDownSkillEffect>(statusUpDowns_.Get(*type, value, endType, endValue, isStackable, guid));
  }
  if (const auto type = TryParseToBuffDebuffType(code)) {
    // Only this family and the damage effects look at the owner; null leads both to their gimmick
    // variants.
    auto definition = owner != nullptr ? buffDebuffs_.Get(*owner, *type, value, endType, endValue, isStackable, guid)
                                       : buffDebuffs_.GetGimmickEffect(*type, value, endType, endValue, isStackable, guid);
    return std::make_unique<BuffDebuffSkillEffect>(directlyEffects_, std::move(definition));
  }
  if (const auto type = TryParseToDisorderType(code)) {
    // The value becomes onset points, taken in parts per ten thousand. The end type and end value
    // of the order play no part here.
    return std::make_unique<DisorderSkillEffect>(onsetPoints_, *type, DisorderOnsetPoint(value.TenThousand()));
  }
  if (const auto type = TryParseToEnchantAttackType(code)) {
    return std::make_unique<EnchantAttackSkillEffect>(enchantAttacks_.Get(*type, value, endType, endValue, guid));
  }
  if (const auto type = TryParseToCriticalTargetingType(code)) {
    return std::make_unique<CriticalTargetingSkillEffect>(criticalTargetings_.Get(*type, value, endType, endValue, guid));
  }
  if (const auto type = TryParseToDamageSkillEffectType(code)) {
    return std::make_unique<DamageSkillEffect>(owner != nullptr
                                                   ? DamageSkillEffectProvider::Get(owner, *type, value, guid)
                                                   : DamageSkillEffectProvider::GetGimmickEffect(*type, value, guid));
  }
  // No return follows, so `Fail` must not come back.
  Fail("未実装 {}", code);
}

// The two lists are sorted separately: an unbind among the additional effects does not move ahead
// of the main ones.
std::shared_ptr<ISpecialSkill> SkillFactory::CreateSpecial(const SpecialSkillOrder& order, IAllyUnit& owner) const {
  return std::make_shared<SpecialSkill>(specialSkillDamage_, order, owner, inGameTime_, effects_.Create(order.Effects, &owner),
                                        effects_.CreateAdditional(order.AdditionalEffects, owner));
}

// The skill keeps a reference to `owner`, which must outlive it.
std::shared_ptr<IActiveSkill> SkillFactory::CreateActive(const ActiveSkillOrder& order, IAllyUnit& owner) const {
  return std::make_shared<ActiveSkill>(activeSkillDamage_, order, owner, effects_.Create(order.Effects, &owner));
}

// Generic so that the condition providers receive the owner as an ally or an enemy, not merely as
// an `IBattleUnit`.
template <class Owner>
AutoSkills SkillFactory::CreateAutoFor(std::span<const AutoSkillOrder> orders, Owner& owner) const {
  AutoSkills skills;
  for (const AutoSkillOrder& order : orders) {
    auto effects = effects_.Create(order.Effects, &owner);
    auto gate = ValidConditionProvider::GetExecutableCondition(owner, order.ConditionType);
    // The condition takes over the gate, and the skill in turn takes over the condition.
    auto condition = conditions_.Get(owner, order.ConditionType, order.ConditionValue, LimitsOf(order), std::move(gate));
    skills.push_back(std::make_shared<AutoSkill>(order, SkillTargetingUnit(owner), std::move(condition), std::move(effects)));
  }
  return skills;
}

AutoSkills SkillFactory::CreateAuto(std::span<const AutoSkillOrder> orders, IAllyUnit& owner) const {
  return CreateAutoFor(orders, owner);
}

AutoSkills SkillFactory::CreateAuto(std::span<const AutoSkillOrder> orders, IEnemyUnit& owner) const {
  return CreateAutoFor(orders, owner);
}

std::vector<std::shared_ptr<IGimmick>> GimmickCreator::Create(std::span<const GimmickOrder> orders) const {
  std::vector<std::shared_ptr<IGimmick>> gimmicks;
  for (const GimmickOrder& order : orders) {
    auto effects = effects_.Create(order.Effects, nullptr);
    auto gate = ValidConditionProvider::GetGimmickExecutableCondition(order.ConditionType);
    // Gimmick conditions come from static functions, so this class needs no
    // `ValidConditionProvider` of its own.
    auto condition =
        ValidConditionProvider::GetGimmickCondition(order.ConditionType, order.ConditionValue, LimitsOf(order), std::move(gate));
    // The gimmick stores its own copy of the order, from which it later answers for its target
    // side and detail.
    gimmicks.push_back(std::make_shared<Gimmick>(order, std::move(condition), std::move(effects)));
  }
  return gimmicks;
}

}  // namespace Vorlan::Domain::InGame::Model
