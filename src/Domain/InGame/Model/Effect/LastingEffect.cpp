/*
 * Carries a copy of an effect from its start to its end. Running out publishes and then cleans up,
 * termination only cleans up, and one flag lets whichever comes first win.
 */
#include "Domain/InGame/Model/Effect/LastingEffect.h"

#include <utility>

#include "Domain/InGame/Model/Condition/EndCondition.h"

namespace Vorlan::Domain::InGame::Model {

LastingEffect::LastingEffect(Model::Guid guid, bool isStackable) : guid_(guid), isStackable_(isStackable) {}

// Defined here because the `unique_ptr` member needs the complete `EndConditionBase`.
LastingEffect::~LastingEffect() = default;

const EndConditionSeconds* LastingEffect::EndConditionSeconds() const {
  return dynamic_cast<const Model::EndConditionSeconds*>(endCondition_.get());
}

void LastingEffect::SetEndCondition(std::unique_ptr<EndConditionBase> endCondition) { endCondition_ = std::move(endCondition); }

void LastingEffect::Terminate() {
  if (!std::exchange(isOver_, true)) Release();
}

void LastingEffect::Release() {
  ended_.Dispose();
  if (endCondition_) endCondition_->Dispose();
  lifetime_.End();
}

void LastingEffect::End() {
  // Set before publishing, so a subscriber that calls `Terminate` meanwhile changes nothing.
  if (std::exchange(isOver_, true)) return;
  const auto self = shared_from_this();  // The status lets go of the effect while it publishes.
  ended_.OnNext();
  Release();
}

void LastingEffect::StartAsCopyOf(const LastingEffect& definition, const IEndConditionCountDetector& detector) {
  if (!definition.endCondition_) return;
  endCondition_ = definition.endCondition_->Copy(detector);
  // Subscribed before the start, so an end published during `Start` is not missed.
  endCondition_->OnEnded().Subscribe(lifetime_, [this] { End(); });
  endCondition_->Start();
}

}  // namespace Vorlan::Domain::InGame::Model
