/*
 * Keeps a unit's ailments and publishes their changes. An ailment that ends, by its clock or
 * through `Disable`, reports back through the subscription made in `Add`, and `Remove` then takes
 * it off the list. Additions and removals both finish in `NoticeChanged`.
 */
#include "Domain/InGame/Model/Ailment/StatusCondition.h"

#include <algorithm>
#include <vector>

#include "Domain/InGame/Model/Ailment/Disorder.h"

namespace Vorlan::Domain::InGame::Model {

bool StatusCondition::HasDisorder(std::span<const DisorderType> types) const {
  return std::ranges::any_of(types, [this](DisorderType type) { return HasDisorder(type); });
}

bool StatusCondition::Add(std::shared_ptr<IDisorder> disorder) {
  // Once `Dispose` has ended the lifetime, every ailment is refused.
  if (lifetime_.IsEnded() || HasDisorder(disorder->Type())) return false;
  disorders_.Add(disorder);
  // Subscribed after the observers of the addition, so that an ailment's last tick is dealt before it is removed.
  disorder->OnEnded().Subscribe(lifetime_, [this, &ended = *disorder] { Remove(ended); });
  NoticeChanged(StatusConditionResult::CreateAddResult(disorder->Type()));
  return true;
}

bool StatusCondition::Remove(const IDisorder& disorder) {
  // This pointer keeps the ailment alive after the list drops it.
  const auto held = Find(disorder.Type());
  if (held) {
    held->Dispose();
    disorders_.Remove(held);
  }
  NoticeChanged(StatusConditionResult::CreateRemoveResult(disorder.Type()));
  return held != nullptr;
}

void StatusCondition::Recover() {
  DisableAll();
  recovered_.OnNext();
}

void StatusCondition::Disable(DisorderType type) {
  if (const auto held = Find(type)) held->End();
}

void StatusCondition::DisableAll() {
  // Each `End` removes its ailment from `disorders_` during the loop, so the loop runs over a
  // copy.
  for (const auto& held : disorders_.Snapshot()) held->End();
}

void StatusCondition::Dispose() {
  // Disposing publishes no end, so the list does not change under this loop.
  for (const auto& held : disorders_) held->Dispose();
  changedCondition_.Dispose();
  disorders_.Dispose();
  lifetime_.End();
}

std::shared_ptr<IDisorder> StatusCondition::Find(DisorderType type) const {
  const auto held = std::ranges::find(disorders_, type, &IDisorder::Type);
  return held == disorders_.end() ? nullptr : *held;
}

void StatusCondition::NoticeChanged(StatusConditionResult result) {
  // Updated before the result goes out, so its observers read the new state. If a stun ends while
  // a freeze is held, the value stays true.
  isImmobile_.SetValue(HasDisorder(ImmobilizedTypes));
  changedCondition_.OnNext(result);
}

}  // namespace Vorlan::Domain::InGame::Model
