#pragma once

#include <string>

#include "sandbox/Game/Player.h"

namespace Vorlan::Sandbox {

/// The settings that the sandbox gives the game, before it puts in its own addresses.
const Json::Value& SampleSettings();

/// The "User-hash" that goes with a UUID.
std::string HashOf(const std::string& uuid);
/// The "Request-Token" of a player.
std::string TokenOf(const Player& player);

}  // namespace Vorlan::Sandbox
