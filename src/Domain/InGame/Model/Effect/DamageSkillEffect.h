#pragma once

#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Effect/Guid.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/PartRate.h"

namespace Vorlan::Domain::InGame::Model {

/// Damage that a skill or gimmick deals outside the damage formulas; the damage status of the unit hit works out the amount. An
/// immutable value: nothing of it runs or ends.
class DamageSkillEffectBase final : public IEffectVfxNameGetter {
 public:
  DamageSkillEffectBase(DamageSkillEffectType type, Model::Guid guid, PartRate effectValue, IAttackable* attacker)
      : type_(type), guid_(guid), effectValue_(effectValue), attacker_(attacker) {}

  [[nodiscard]] DamageSkillEffectType Type() const { return type_; }
  [[nodiscard]] Model::Guid Guid() const { return guid_; }
  [[nodiscard]] PartRate EffectValue() const { return effectValue_; }
  /// Null for a gimmick.
  [[nodiscard]] IAttackable* Attacker() const { return attacker_; }
  [[nodiscard]] const Model::EffectVfxNames& EffectVfxNames() const override {
    return ConstantEffectVfxs::GetEffectVfxNames(type_);
  }

  /// The same effect without its attacker.
  [[nodiscard]] DamageSkillEffectBase Copy() const { return {type_, guid_, effectValue_, nullptr}; }

 private:
  DamageSkillEffectType type_;
  Model::Guid guid_;
  PartRate effectValue_;
  IAttackable* attacker_;
};

/// Builds damage skill effects.
namespace DamageSkillEffectProvider {

[[nodiscard]] DamageSkillEffectBase Get(IAttackable* attacker, DamageSkillEffectType type, PartRate effectValue, Guid guid);

[[nodiscard]] inline DamageSkillEffectBase GetGimmickEffect(DamageSkillEffectType type, PartRate effectValue, Guid guid) {
  return Get(nullptr, type, effectValue, guid);
}

}  // namespace DamageSkillEffectProvider

}  // namespace Vorlan::Domain::InGame::Model
