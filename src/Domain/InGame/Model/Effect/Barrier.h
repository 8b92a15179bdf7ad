#pragma once

#include <optional>

#include "Domain/InGame/Model/Effect/BuffDebuff.h"

namespace Vorlan::Domain::InGame::Model {

/// Absorbs damage until its durability is used up; it has no other end. Its `Value` is the share of durability left.
class Barrier final : public BuffDebuffBase {
 public:
  static constexpr BuffDebuffType Kind = BuffDebuffType::Barrier;

  struct Result {
    /// The part of the hit that got through.
    float ExceedDamage = 0;
    /// The part of the hit that was absorbed.
    float ReductedDamage = 0;

    bool operator==(const Result&) const = default;
  };

  /// Without a durability this is a definition whose copies are sized from their bearers.
  explicit Barrier(Model::Guid guid, std::optional<float> maxDurabilityValue = std::nullopt);
  /// As durable as half the default maximum of `hp`.
  Barrier(Model::Guid guid, const IGameHp& hp) : Barrier(guid, hp.DefaultMaxHP() / 2) {}

  [[nodiscard]] float MaxDurabilityValue() const { return maxDurabilityValue_.value_or(0); }

  /// A barrier that breaks ends, and may be destroyed, before this returns.
  Result Damage(float damage);
  [[nodiscard]] std::shared_ptr<BuffDebuffBase> Copy(const IEndConditionCountDetector& detector,
                                                     const IGameHp& bearerHp) const override;
  /// Keeps the larger of the two durabilities.
  bool OverwriteEndConditionValue(const BuffDebuffBase& overwriteValue) override;

 private:
  void SetDurability(float durability);

  std::optional<float> maxDurabilityValue_;
  float durabilityValue_;
};

}  // namespace Vorlan::Domain::InGame::Model
