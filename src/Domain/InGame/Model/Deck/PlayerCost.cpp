/*
 * Raises the cost pool with battle time.
 */
#include "Domain/InGame/Model/Deck/PlayerCost.h"

#include <algorithm>

#include "Domain/InGame/Model/Flow/InGameTime.h"

namespace Vorlan::Domain::InGame::Model {

PlayerCost::PlayerCost(const IInGameTime& time, float initialCost) : cost_(initialCost) {
  constexpr float RisePerSecond = 1;
  time.OnUpdate().Subscribe(lifetime_, [this, &time] { Gain(RisePerSecond * time.DeltaTime()); });
}

// The cap also pulls down a pool that starts above it: 1000 becomes 999 at the first gain.
void PlayerCost::Gain(float amount) { cost_.SetValue(std::min(cost_.Value() + amount, float{Max})); }

}  // namespace Vorlan::Domain::InGame::Model
