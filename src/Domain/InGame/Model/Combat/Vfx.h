#pragma once

#include <map>
#include <vector>

#include "Domain/InGame/Model/Combat/MotionNumber.h"
#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/InGame/Model/Value/BattleIds.h"

namespace Vorlan::Domain::InGame::Model {

/// The effect names of the units of this battle.
class IVfxCollection {
 public:
  virtual ~IVfxCollection() = default;
  [[nodiscard]] virtual VfxNames GetAttack(const AllyUnitId& id, MotionNumber motionNumber) const = 0;
  [[nodiscard]] virtual VfxNames GetAttack1(const AllyUnitId& id) const = 0;
  [[nodiscard]] virtual VfxNames GetAttack2(const AllyUnitId& id) const = 0;
  [[nodiscard]] virtual VfxNames GetActiveSkill(const AllyUnitId& id) const = 0;
  [[nodiscard]] virtual VfxNames GetSpecialSkillEffectVfx(const AllyUnitId& id) const = 0;
  [[nodiscard]] virtual VfxNames GetSpecialSkillDamageVfx(const AllyUnitId& id) const = 0;
  [[nodiscard]] virtual VfxNames GetAttack(const EnemyUnitId& id) const = 0;
};

/// Hands out a unit's attack effects in turn.
class AttackVfx {
 public:
  explicit AttackVfx(std::vector<VfxNames> attackEffects) : effects_(std::move(attackEffects)) {}

  [[nodiscard]] const std::vector<VfxNames>& AttackEffects() const { return effects_; }
  VfxNames GetEffect() { return effects_.empty() ? VfxNames::Empty() : effects_[attackCount_++ % effects_.size()]; }

 private:
  std::vector<VfxNames> effects_;
  std::size_t attackCount_ = 0;
};

/// The hit effects that behaviour trees have put in place of the usual ones of melee attacks. One per battle.
class MeleeVfxOverrider {
 public:
  void SetOverrideVfx(UniqueUnitIndex attacker, VfxNames names) { overrides_[attacker] = std::move(names); }
  void RemoveOverrideVfx(UniqueUnitIndex attacker) { overrides_.erase(attacker); }
  [[nodiscard]] bool HasOverrideVfx(UniqueUnitIndex attacker) const { return overrides_.contains(attacker); }
  /// Null when the attacker has none.
  [[nodiscard]] const VfxNames* GetOverrideVfx(UniqueUnitIndex attacker) const {
    const auto found = overrides_.find(attacker);
    return found == overrides_.end() ? nullptr : &found->second;
  }

 private:
  std::map<UniqueUnitIndex, VfxNames> overrides_;
};
using IMeleeVfxOverrider = MeleeVfxOverrider;

}  // namespace Vorlan::Domain::InGame::Model
