/*
 * Builds the effects that act on the units their bearer hits. A provider turns a kind and a value
 * into a function, stores it in the definition, and every running copy shares that behaviour
 * through `Execute`. The function itself only adds onset points or queues an attempt; the battle
 * systems carry out what is queued.
 */
#include "Domain/InGame/Model/Effect/OnHitEffect.h"

#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/Model/Condition/EndCondition.h"
#include "Domain/InGame/Model/Effect/EffectStackers.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

auto AddOnsetPoints(OnsetPointCollections& onsetPoints, DisorderType type, PartRate value) {
  // The points are converted once, here, and each hit adds the same amount. The collection is
  // captured by reference, so it must outlive the definition and all its copies.
  return [&onsetPoints, type, points = DisorderOnsetPoint(value.TenThousand())](IUniqueUnitIndex target) {
    onsetPoints.Add(type, target, points);
  };
}

auto AttemptKnockBack(IKnockBackStackAdditive& knockBacks, PartRate chance) {
  // The chance is queued as it is, without a roll; the target's resistance has not been applied
  // yet.
  return [&knockBacks, chance](IUniqueUnitIndex target) { knockBacks.Add(target, chance); };
}

auto AttemptFatal(IFatalStackAdditive& fatals, PartRate chance) {
  return [&fatals, chance](IUniqueUnitIndex target) {
    // Takes the activation names from the enchant table, not from the entry that
    // `BuffDebuffType::Fatal` has.
    fatals.Add(target, chance, ConstantEffectVfxs::GetEffectVfxNames(EnchantAttackType::Fatal).ActivationVfxNames);
  };
}

}  // namespace

std::shared_ptr<IOriginalEnchantAttackEffect> EnchantAttackEffectProvider::Get(EnchantAttackType type, PartRate effectValue,
                                                                               EndConditionType endType, int endValue,
                                                                               Guid guid) const {
  // An unsupported kind fails in `InflictionOf`, before the effect exists.
  auto effect = std::make_shared<IOriginalEnchantAttackEffect>(type, guid, InflictionOf(type, effectValue));
  // Only stored: the definition's condition is never started, and `Copy` gives each running effect
  // its own.
  effect->SetEndCondition(endConditions_.Get(endType, endValue));
  return effect;
}

IEnchantAttackEffect::Infliction EnchantAttackEffectProvider::InflictionOf(EnchantAttackType type, PartRate value) const {
  switch (type) {
    case EnchantAttackType::Stun:
      return AddOnsetPoints(onsetPoints_, DisorderType::Stun, value);
    case EnchantAttackType::Poison:
      return AddOnsetPoints(onsetPoints_, DisorderType::Poison, value);
    case EnchantAttackType::Burn:
      return AddOnsetPoints(onsetPoints_, DisorderType::Burn, value);
    case EnchantAttackType::Debility:
      return AddOnsetPoints(onsetPoints_, DisorderType::Debility, value);
    case EnchantAttackType::Laceration:
      return AddOnsetPoints(onsetPoints_, DisorderType::Laceration, value);
    case EnchantAttackType::Fatal:
      return AttemptFatal(fatals_, value);
    case EnchantAttackType::KnockBack:
      return AttemptKnockBack(knockBacks_, value);
    default:
      // `None` ends up here too, so it fails while the definition is built and not at the first
      // hit.
      FailUnknownKind(type);
  }
}

std::shared_ptr<IOriginalCriticalTargetingEffect> CriticalTargetingEffectProvider::Get(CriticalTargetingType type,
                                                                                       PartRate effectValue,
                                                                                       EndConditionType endType, int endValue,
                                                                                       Guid guid) const {
  auto effect = std::make_shared<IOriginalCriticalTargetingEffect>(type, guid, InflictionOf(type, effectValue));
  effect->SetEndCondition(endConditions_.Get(endType, endValue));
  return effect;
}

// Supports fewer kinds than the enchant provider, with the same functions behind them: a critical
// `Burn` adds its points just as an enchanted attack does.
ICriticalTargetingEffect::Infliction CriticalTargetingEffectProvider::InflictionOf(CriticalTargetingType type,
                                                                                   PartRate value) const {
  switch (type) {
    case CriticalTargetingType::Stun:
      return AddOnsetPoints(onsetPoints_, DisorderType::Stun, value);
    case CriticalTargetingType::Burn:
      return AddOnsetPoints(onsetPoints_, DisorderType::Burn, value);
    case CriticalTargetingType::KnockBack:
      return AttemptKnockBack(knockBacks_, value);
    default:
      FailUnknownKind(type);
  }
}

}  // namespace Vorlan::Domain::InGame::Model
