/*
 * Works out stamina from a stored amount and the time since then, without writing anything back.
 */
#include "Domain/User/Model/UserAttribute.h"

#include <algorithm>

namespace Vorlan::Domain::User::Model {

int UserAttribute::GetHealStamina() const {
  return static_cast<int>(std::max<std::int64_t>(0, ElapsedSeconds()) / IntervalHealSeconds);
}

int UserAttribute::GetNowStamina() const {
  // Stamina above the maximum stays whole; the sum below would cut 120 of 100 down to 100.
  if (IsMaxStamina()) return Stamina.Value();
  // From 98 of 100, 1000 seconds regain 5, capped at 2.
  return Stamina.Value() + std::min(GetHealStamina(), StaminaMax.Value() - Stamina.Value());
}

int UserAttribute::GetRemainingHealTime() const {
  return IntervalHealSeconds - static_cast<int>(ElapsedSeconds() % IntervalHealSeconds);
}

DateTime UserAttribute::GetFullHealDateTime() const {
  return LastHealTime.Value().AddSeconds(std::int64_t{IntervalHealSeconds} * (StaminaMax.Value() - Stamina.Value()));
}

}  // namespace Vorlan::Domain::User::Model
