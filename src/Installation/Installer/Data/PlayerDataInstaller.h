#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds the translations, repositories and services of units, teams, gadgets, items, the user and the title screen. It needs the
/// server's data, the user's models, an `IClock` and an `IRandom`.
void InstallPlayerData(Container& container);

}  // namespace Vorlan::Installation::Installer
