#pragma once

#include "Core/Container.h"

namespace Vorlan::Installation::Installer {

/// Binds the project-wide content downloader. It needs the platform and the settings.
void InstallContentDownload(Container& container);

}  // namespace Vorlan::Installation::Installer
