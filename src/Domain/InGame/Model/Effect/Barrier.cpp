/*
 * Tracks how much damage a barrier can still take and mirrors the remaining share into the
 * effect's value. Hits and merges both go through `SetDurability`, which keeps the two in step.
 */
#include "Domain/InGame/Model/Effect/Barrier.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::Domain::InGame::Model {

Barrier::Barrier(Model::Guid guid, std::optional<float> maxDurabilityValue)
    : BuffDebuffBase(Kind, guid, PartRate::One, false),
      maxDurabilityValue_(maxDurabilityValue),
      durabilityValue_(MaxDurabilityValue()) {}

Barrier::Result Barrier::Damage(float damage) {
  SetDurability(durabilityValue_ - damage);
  if (durabilityValue_ > 0) return {.ExceedDamage = 0, .ReductedDamage = damage};
  // With 30 left, a hit of 50 brings the durability to -20: 20 gets through and 30 is absorbed.
  // The result is built before `End`, which may destroy this barrier.
  const Result result{.ExceedDamage = -durabilityValue_, .ReductedDamage = damage + durabilityValue_};
  End();
  return result;
}

std::shared_ptr<BuffDebuffBase> Barrier::Copy(const IEndConditionCountDetector&, const IGameHp& bearerHp) const {
  return maxDurabilityValue_ ? std::make_shared<Barrier>(Guid(), maxDurabilityValue_)
                             : std::make_shared<Barrier>(Guid(), bearerHp);
}

bool Barrier::OverwriteEndConditionValue(const BuffDebuffBase& overwriteValue) {
  const auto* other = dynamic_cast<const Barrier*>(&overwriteValue);
  if (other == nullptr) {
    Log::Error("上書き対象の型が違います");
    return false;
  }
  const float durability = std::max(durabilityValue_, other->durabilityValue_);
  // The maximum must grow before the share is recomputed. Merging 60 of 100 with 80 of 80 gives 80
  // of 100.
  maxDurabilityValue_ = std::max(MaxDurabilityValue(), durability);
  SetDurability(durability);
  return true;
}

void Barrier::SetDurability(float durability) {
  durabilityValue_ = durability;
  // A barrier without a size has maximum 0, which must not become a divisor.
  SetValue(MaxDurabilityValue() > 0 ? PartRate::CreateNormalize(durability / MaxDurabilityValue()) : PartRate::Zero);
}

}  // namespace Vorlan::Domain::InGame::Model
