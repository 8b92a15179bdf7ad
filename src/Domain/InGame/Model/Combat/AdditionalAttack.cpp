/*
 * Keeps one counter per class bonus and moves them all on together after an attack.
 */
#include "Domain/InGame/Model/Combat/AdditionalAttack.h"

#include <algorithm>

namespace Vorlan::Domain::InGame::Model {

AdditionalAttackCounters::AdditionalAttackCounters(const Unit::Model::AdditionalAttacks& bonuses) {
  for (const auto& [type, bonus] : bonuses.AdditionalAttackDict) counters_.emplace_back(bonus);
}

PartRate AdditionalAttackCounters::GetValue(AdditionalAttackType type) const {
  const auto counter = std::ranges::find(counters_, type, &AdditionalAttackCounter::Type);
  // With interval 3 the count runs 0, 1, 2, and the bonus applies at 2, the third attack.
  return counter != counters_.end() && counter->IsAffectOnNextAttack() ? counter->Value() : PartRate::Zero;
}

void AdditionalAttackCounters::Increment() {
  for (auto& counter : counters_) counter.Increment();
  onIncrement_.OnNext();
}

}  // namespace Vorlan::Domain::InGame::Model
