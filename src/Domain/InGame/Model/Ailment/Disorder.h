#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Effect/EffectVfxNames.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Value/PartRate.h"

namespace Vorlan::Domain::InGame::Model {

// The constants of each kind of ailment. Damage rates are shares of the bearer's maximum hit points.

struct Stun {
  static constexpr TimeUnit EffectiveSeconds = TimeUnit::CreateSeconds(10);
};

struct Freeze {
  static constexpr TimeUnit EffectiveSeconds = TimeUnit::CreateSeconds(6);
};

struct Poison {
  static constexpr TimeUnit EffectiveSeconds = TimeUnit::CreateSeconds(12);
  static constexpr TimeUnit EffectiveInterval = TimeUnit::CreateSeconds(3);
  static constexpr PartRate DamageRate = PartRate::CreateHundred(5);
};

struct DeadlyPoison {
  static constexpr TimeUnit EffectiveSeconds = TimeUnit::CreateSeconds(12);
  static constexpr TimeUnit EffectiveInterval = TimeUnit::CreateSeconds(3);
  static constexpr PartRate DamageRate = PartRate::CreateHundred(8);
};

/// Lasts until it is cured.
struct Curse {
  static constexpr TimeUnit EffectiveInterval = TimeUnit::CreateSeconds(3);
  static constexpr PartRate DamageRate = PartRate::CreateHundred(2);
};

struct Burn {
  static constexpr TimeUnit EffectiveSeconds = TimeUnit::CreateSeconds(9);
  static constexpr TimeUnit EffectiveInterval = TimeUnit::CreateSeconds(3);
  static constexpr PartRate DamageRate = PartRate::CreateHundred(3);
  static constexpr PartRate ReceiveDamageUpRate = PartRate::CreateTenThousand(1000);
};

struct Debility {
  static constexpr TimeUnit EffectiveSeconds = TimeUnit::CreateSeconds(20);
  static constexpr PartRate AttackDownRate = PartRate::CreateTenThousand(2000);
  static constexpr PartRate AttackSpeedDownRate = PartRate::CreateTenThousand(2000);
};

/// Hurts its bearer with every hit that the bearer deals.
struct Laceration {
  static constexpr TimeUnit EffectiveSeconds = TimeUnit::CreateSeconds(15);
  static constexpr PartRate DamageRate = PartRate::CreateHundred(5);
};

[[nodiscard]] std::string GetJapaneseName(DisorderType type);

/// One ailment on one unit, held by its `StatusCondition`. It only knows when it runs out: what it does is read from its type by
/// the units, their `SkillStatus` and the battle systems.
class DisorderBase final : public IEffectVfxNameGetter, public std::enable_shared_from_this<DisorderBase> {
 public:
  DisorderBase(DisorderType type, const IInGameTime& inGameTime, std::optional<TimeUnit> effectiveSeconds)
      : type_(type), inGameTime_(inGameTime), effectiveSeconds_(effectiveSeconds) {}

  [[nodiscard]] DisorderType Type() const { return type_; }
  /// Has time left; an ailment without a duration always has.
  [[nodiscard]] bool IsActive() const { return !effectiveSeconds_ || elapsedSeconds_ < effectiveSeconds_->Seconds(); }
  [[nodiscard]] Stream<> OnEnded() const { return ended_; }
  [[nodiscard]] const Model::EffectVfxNames& EffectVfxNames() const override {
    return ConstantEffectVfxs::GetEffectVfxNames(type_);
  }

  /// Starts counting battle time.
  void SubscribeEndCondition();
  /// Publishes `OnEnded`, once, and disposes.
  void End();
  void Dispose();

 private:
  DisorderType type_;
  const IInGameTime& inGameTime_;
  std::optional<TimeUnit> effectiveSeconds_;
  float elapsedSeconds_ = 0;
  bool isEnding_ = false;
  Subject<> ended_;
  Lifetime lifetime_;
};

/// Creates ailments, not yet counting. One per battle.
class DisorderFactory {
 public:
  explicit DisorderFactory(IInGameTime& inGameTime) : inGameTime_(inGameTime) {}

  [[nodiscard]] std::shared_ptr<DisorderBase> Create(DisorderType type) const;

 private:
  const IInGameTime& inGameTime_;
};

}  // namespace Vorlan::Domain::InGame::Model
