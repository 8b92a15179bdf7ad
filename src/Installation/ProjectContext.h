#pragma once

#include <string_view>

#include "Core/Container.h"

namespace Vorlan::Installation {

using ProjectInstaller = void (*)(Container&);

/// Use `VORLAN_PROJECT_INSTALLER`.
bool RegisterProjectInstaller(std::string_view name, ProjectInstaller install);

/// Binds all that lives as long as the game: the app's frame, the server's data, the downloads and the player's models, and then
/// each registered installer in the order of their names. It needs the engine's host and the settings.
void InstallProject(Container& container);

}  // namespace Vorlan::Installation

/// Has a `void(Container&)` function add its bindings to the project container. Write it once, below the function.
#define VORLAN_PROJECT_INSTALLER(function) \
  [[maybe_unused]] static const bool registered##function = ::Vorlan::Installation::RegisterProjectInstaller(#function, function)
