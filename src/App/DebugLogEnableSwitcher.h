#pragma once

/// Keeps the log off the console in a shipping build.
namespace Vorlan::App::DebugLogEnableSwitcher {

/// True exactly in development builds.
[[nodiscard]] bool IsLogEnable();
/// Call it once, before the first frame.
void Initialize();

}  // namespace Vorlan::App::DebugLogEnableSwitcher
