#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// The take-over's presenter and service of a scene that offers it, which hide the game's own service inside the scene and end
/// with it.
void InstallSceneTakeOver(Container& container);

}  // namespace Vorlan::Installation::Installer
