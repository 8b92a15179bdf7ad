#pragma once

#include <array>

#include "Domain/InGame/Model/Effect/LastingEffect.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Domain/InGame/Model/Value/Pixel.h"

namespace Vorlan::Domain::InGame::Model {

/// A buff or debuff. Most kinds are only a type and a value, which the statuses and the battle systems read; `Barrier` and
/// `DebuffDisabler` add behaviour.
class BuffDebuffBase : public LastingEffect {
 public:
  BuffDebuffBase(BuffDebuffType type, Model::Guid guid, PartRate value, bool isStackable)
      : LastingEffect(guid, isStackable), type_(type), value_(value) {}

  [[nodiscard]] BuffDebuffType Type() const { return type_; }
  /// The kind's strength. A cool-time shortening reads its parts per ten thousand as milliseconds.
  [[nodiscard]] PartRate Value() const { return value_; }
  [[nodiscard]] const Model::EffectVfxNames& EffectVfxNames() const override;

  /// A running copy for the unit with these attacks and hit points.
  [[nodiscard]] virtual std::shared_ptr<BuffDebuffBase> Copy(const IEndConditionCountDetector& detector,
                                                             const IGameHp& bearerHp) const;
  /// Merges a new application into this running copy; only a barrier can.
  virtual bool OverwriteEndConditionValue(const BuffDebuffBase& /*overwriteValue*/) { return false; }

 protected:
  void SetValue(PartRate value) { value_ = value; }

 private:
  BuffDebuffType type_;
  PartRate value_;
};

/// Keeps one ailment, or all of them, from setting in.
class DebuffDisabler final : public BuffDebuffBase {
 public:
  /// Fails when `target` is no ailment.
  DebuffDisabler(Model::Guid guid, DisorderType target);
  /// Disables every ailment.
  explicit DebuffDisabler(Model::Guid guid) : BuffDebuffBase(BuffDebuffType::AllDebuffDisabler, guid, PartRate::Zero, false) {}

  [[nodiscard]] bool IsAll() const { return Type() == BuffDebuffType::AllDebuffDisabler; }
  /// `None` when all ailments are disabled.
  [[nodiscard]] DisorderType Target() const;
  [[nodiscard]] bool IsTarget(DisorderType disorderType) const { return IsAll() || disorderType == Target(); }

  [[nodiscard]] std::shared_ptr<BuffDebuffBase> Copy(const IEndConditionCountDetector& detector,
                                                     const IGameHp& bearerHp) const override;
};

// The kinds whose strength is fixed instead of coming from master data.

struct Berserk {
  static constexpr PartRate AttackUpRate = PartRate::CreateTenThousand(2000);
  static constexpr PartRate AttackSpeedUpRate = PartRate::CreateTenThousand(1000);
  static constexpr PartRate ReceiveDamageUpRate = PartRate::CreateTenThousand(1500);
};

struct Guts {
  static constexpr Model::RevivalRate RevivalRate{PartRate::CreateTenThousand(5000)};
};

struct HealPeriodic {
  /// Of the bearer's maximum hit points.
  static constexpr PartRate HealRate = PartRate::CreateTenThousand(500);
  static constexpr TimeUnit HealInterval = TimeUnit::CreateSeconds(3);
};

struct HpAbsorption {
  /// Of the hit points that a hit took.
  static constexpr PartRate AbsorptionRate = PartRate::CreateTenThousand(2000);
};

/// The two buffs that grow by their value for each companion within one range of the bearer.
struct StatusUpForUnitCountInRange {
  Pixel Range;
  BuffDebuffType AttackUp;
  BuffDebuffType DefenseUp;
};

inline constexpr std::array<StatusUpForUnitCountInRange, 4> StatusUpsForUnitCountInRange = {{
    {Pixel(400), BuffDebuffType::AttackUpForUnitCountInShortRange, BuffDebuffType::DefenseUpForUnitCountInShortRange},
    {Pixel(600), BuffDebuffType::AttackUpForUnitCountInMiddleRange, BuffDebuffType::DefenseUpForUnitCountInMiddleRange},
    {Pixel(800), BuffDebuffType::AttackUpForUnitCountInLongRange, BuffDebuffType::DefenseUpForUnitCountInLongRange},
    {Pixel(1000), BuffDebuffType::AttackUpForUnitCountInExtraLongRange, BuffDebuffType::DefenseUpForUnitCountInExtraLongRange},
}};

/// Builds the definitions of buffs and debuffs. One per battle.
class BuffDebuffProvider {
 public:
  explicit BuffDebuffProvider(EndConditionProvider& endConditions) : endConditions_(endConditions) {}

  /// `unit` owns the skill; a barrier is sized from its hit points.
  [[nodiscard]] std::shared_ptr<BuffDebuffBase> Get(const IDamageable& unit, BuffDebuffType buffDebuffType, PartRate effectValue,
                                                    EndConditionType endType, int endValue, bool isStackable, Guid guid) const;
  /// A gimmick has no owner, so its barrier is sized from the hit points of each receiver.
  [[nodiscard]] std::shared_ptr<BuffDebuffBase> GetGimmickEffect(BuffDebuffType buffDebuffType, PartRate effectValue,
                                                                 EndConditionType endType, int endValue, bool isStackable,
                                                                 Guid guid) const;

 private:
  const EndConditionProvider& endConditions_;
};

}  // namespace Vorlan::Domain::InGame::Model
