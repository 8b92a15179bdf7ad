#pragma once

#include <functional>

#include "Domain/InGame/Model/Effect/LastingEffect.h"
#include "Domain/InGame/Model/Value/BattleIds.h"

namespace Vorlan::Domain::InGame::Model {

class IFatalStackAdditive;
class IKnockBackStackAdditive;

/// Inflicts something on the units that its bearer hits: with each hit of a normal attack (`EnchantAttackType`) or with each
/// critical hit (`CriticalTargetingType`). Never stackable.
template <class Kind>
class OnHitEffect final : public LastingEffect {
 public:
  using Infliction = std::function<void(IUniqueUnitIndex)>;

  OnHitEffect(Kind type, Model::Guid guid, Infliction inflict)
      : LastingEffect(guid, false), type_(type), inflict_(std::move(inflict)) {}

  [[nodiscard]] Kind Type() const { return type_; }
  [[nodiscard]] const Model::EffectVfxNames& EffectVfxNames() const override {
    return ConstantEffectVfxs::GetEffectVfxNames(type_);
  }

  /// The battle systems call this once for each hit that triggers the effect.
  void Execute(IUniqueUnitIndex target) const { inflict_(target); }
  /// A running copy for the unit whose attacks `detector` reports.
  [[nodiscard]] std::shared_ptr<OnHitEffect> Copy(const IEndConditionCountDetector& detector) const {
    return Started(std::make_shared<OnHitEffect>(type_, Guid(), inflict_), detector);
  }

 private:
  Kind type_;
  Infliction inflict_;
};

/// Builds the definitions of on-attack effects. One per battle.
class EnchantAttackEffectProvider {
 public:
  EnchantAttackEffectProvider(OnsetPointCollections& onsetPoints, EndConditionProvider& endConditions,
                              IFatalStackAdditive& fatals, IKnockBackStackAdditive& knockBacks)
      : onsetPoints_(onsetPoints), endConditions_(endConditions), fatals_(fatals), knockBacks_(knockBacks) {}

  /// `effectValue` is the onset points of an ailment, or the chance of a fatal blow or knock-back.
  [[nodiscard]] std::shared_ptr<IOriginalEnchantAttackEffect> Get(EnchantAttackType type, PartRate effectValue,
                                                                  EndConditionType endType, int endValue, Guid guid) const;

 private:
  [[nodiscard]] IEnchantAttackEffect::Infliction InflictionOf(EnchantAttackType type, PartRate value) const;

  OnsetPointCollections& onsetPoints_;
  const EndConditionProvider& endConditions_;
  IFatalStackAdditive& fatals_;
  IKnockBackStackAdditive& knockBacks_;
};

/// Builds the definitions of on-critical effects. One per battle.
class CriticalTargetingEffectProvider {
 public:
  CriticalTargetingEffectProvider(OnsetPointCollections& onsetPoints, EndConditionProvider& endConditions,
                                  IKnockBackStackAdditive& knockBacks)
      : onsetPoints_(onsetPoints), endConditions_(endConditions), knockBacks_(knockBacks) {}

  /// `effectValue` is the onset points of an ailment, or the chance of a knock-back.
  [[nodiscard]] std::shared_ptr<IOriginalCriticalTargetingEffect> Get(CriticalTargetingType type, PartRate effectValue,
                                                                      EndConditionType endType, int endValue, Guid guid) const;

 private:
  [[nodiscard]] ICriticalTargetingEffect::Infliction InflictionOf(CriticalTargetingType type, PartRate value) const;

  OnsetPointCollections& onsetPoints_;
  const EndConditionProvider& endConditions_;
  IKnockBackStackAdditive& knockBacks_;
};

}  // namespace Vorlan::Domain::InGame::Model
