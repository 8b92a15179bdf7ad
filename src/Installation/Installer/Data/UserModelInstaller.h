#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds the project-wide models of the player. They need the preference store and the game clock.
void InstallUserModels(Container& container);

}  // namespace Vorlan::Installation::Installer
