#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds `IRecoverStaminaDisplayer` and all behind it, for any scene that offers the recovery.
void InstallRecoverStamina(Container& container);

}  // namespace Vorlan::Installation::Installer
