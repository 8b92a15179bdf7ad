#pragma once

#include <cstdint>

#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/PartRate.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Domain::InGame::Model {

/// The amount of one hit. It reads as at least 1, or at least 0 where zero is allowed.
class Damage {
 public:
  explicit Damage(float value, bool allowZero = false) : raw_(value), allowZero_(allowZero) {}

  [[nodiscard]] float Value() const {
    const float floor = allowZero_ ? 0 : 1;
    return raw_ > floor ? raw_ : floor;
  }
  [[nodiscard]] Damage AllowZero() const { return Damage(raw_, true); }

  bool operator==(const Damage& other) const { return Value() == other.Value(); }

 private:
  float raw_;
  bool allowZero_;
};

using Heal = Stat<struct HealTag, float>;
/// The share of its maximum hit points that a revived unit gets back.
using RevivalRate = Stat<struct RevivalRateTag, PartRate>;

/// One change of the current hit points.
struct ChangeHPDifference {
  /// The change asked for, which may exceed the one made: negative for damage, positive for a heal.
  std::int64_t OrderedAdditive = 0;
  HP Before;
  HP After;
};
using IChangeHPDifference = ChangeHPDifference;

/// The record of a hit that changed nothing.
inline ChangeHPDifference NoDamage(HP current) { return {0, current, current}; }

/// The hit points after a change of their maximum.
struct ChangeMaxHP {
  HP MaxHP;
  HP CurrentHP;
};
using IChangeMaxHP = ChangeMaxHP;

/// The hit points of a unit, a fort or the bastion. The current value exceeds the maximum only after that was lowered.
class GameHp {
 public:
  static constexpr float MaxOverHPRate = 2;
  static constexpr PartRate PinchRate = PartRate::CreateNormalize(0.2f);

  explicit GameHp(HP maxHP) : defaultMax_(maxHP.Value()), max_(maxHP), current_(maxHP) {}

  [[nodiscard]] float DefaultMaxHP() const { return defaultMax_; }
  [[nodiscard]] HP MaxHP() const { return max_; }
  [[nodiscard]] HP CurrentHP() const { return current_; }
  [[nodiscard]] float Rate() const { return max_.Value() > 0 ? current_.Value() / max_.Value() : 0; }
  [[nodiscard]] bool IsDead() const { return current_.Value() <= 0; }
  [[nodiscard]] bool IsPinch() const { return Rate() <= PinchRate.Normalized(); }
  [[nodiscard]] Stream<ChangeHPDifference> OnChanged() const { return onChanged_; }
  [[nodiscard]] Stream<ChangeMaxHP> OnChangedMaxHp() const { return onChangedMaxHp_; }

  ChangeHPDifference Damage(Model::Damage damage);
  ChangeHPDifference Death();
  /// The dead are not healed.
  void Heal(Model::Heal heal);
  /// The living are not revived.
  void Revival(RevivalRate rate);
  /// A raised maximum carries the current value along; a lowered one leaves it, up to `MaxOverHPRate` times the maximum.
  void SetMaxHP(HP maxHP);
  /// Refills to the maximum, dead or alive.
  void Reboot();

 private:
  ChangeHPDifference Change(float ordered, float current);

  float defaultMax_;
  HP max_;
  HP current_;
  Subject<ChangeHPDifference> onChanged_;
  Subject<ChangeMaxHP> onChangedMaxHp_;
};

}  // namespace Vorlan::Domain::InGame::Model
