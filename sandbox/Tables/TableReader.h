#pragma once

#include "sandbox/Tables/GameData.h"

namespace Vorlan::Sandbox {

/// Reads the texts of `.table` files, given by their names; docs/sandbox.md tells the format. Throws with the file and line of a
/// mistake.
GameData ReadTables(const std::map<std::string, std::string>& files);

}  // namespace Vorlan::Sandbox
