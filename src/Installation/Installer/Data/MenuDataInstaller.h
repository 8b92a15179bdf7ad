#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds the translations and services of home, missions, presents, profile, login bonus, gacha, shops and passes. It needs the
/// server's data, the player's data and the quests'.
void InstallMenuData(Container& container);

}  // namespace Vorlan::Installation::Installer
