#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds the engine's services and the frame of the app: texts, scenes, modals, banners, the tutorial overlay, the touch lock,
/// popup texts and the back key, which needs `IAPIStatus`.
void InstallApp(Container& container);

}  // namespace Vorlan::Installation::Installer
