#pragma once

#include <string>

#include "sandbox/Game/Player.h"

namespace Vorlan::Sandbox {

/// Where a player's take-over password is noted, as a salted hash.
inline constexpr char PasswordNote[] = "TakeOver";

/// Gives the account a take-over password, in place of any earlier one.
void SetPassword(Player& player, const std::string& password);
[[nodiscard]] bool Matches(Player& player, const std::string& password);

}  // namespace Vorlan::Sandbox
