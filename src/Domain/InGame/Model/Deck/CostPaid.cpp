/*
 * Computes what placing or moving a unit costs and what a withdrawal gives back.
 */
#include "Domain/InGame/Model/Deck/CostPaid.h"

#include <algorithm>
#include <cmath>

#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Domain::InGame::Model {

std::string ICostPaid::DisplayValue() const { return StatText(Value()); }

// An origin of 15 costs 15, then 22.5, then 30; the min keeps later withdrawals on the last
// factor.
float SortieCost::Value() const {
  constexpr float Factors[] = {1, 1.5f, 2};
  return static_cast<float>(origin_) * Factors[std::min(withdrawalCount_, 2)];
}

SortieCost SortieCost::IncrementWithdrawalCount() const {
  SortieCost next = *this;
  ++next.withdrawalCount_;
  return next;
}

RelocateCost::RelocateCost(float distance, const ReactiveProperty<int>& relocateCostAdditional) {
  relocateCostAdditional.Subscribe(lifetime_, [this, distance](int additional) {
    // A distance of 3 with 2 additional gives 3.5, rounded up to 4. The price never drops below 1.
    value_ = std::ceil(std::max(distance * 0.5f + static_cast<float>(additional), 1.0f));
  });
}

// Fixed at construction: a cost of 22.5 gives back 12.
PlayerCostRecoverOnWithdrawal::PlayerCostRecoverOnWithdrawal(const ICostPaid& spawnCost)
    : value_(std::ceil(spawnCost.Value() * 0.5f)) {}

}  // namespace Vorlan::Domain::InGame::Model
