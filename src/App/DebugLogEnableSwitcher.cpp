/*
 * The console level is fixed at compile time by `VORLAN_DEVELOPMENT`: `Info` with it, `Off`
 * without.
 */
#include "App/DebugLogEnableSwitcher.h"

#include "Core/Log.h"

namespace Vorlan::App::DebugLogEnableSwitcher {

bool IsLogEnable() {
#ifdef VORLAN_DEVELOPMENT
  return true;
#else
  return false;
#endif
}

void Initialize() { Log::SetConsoleLevel(IsLogEnable() ? Log::Level::Info : Log::Level::Off); }

}  // namespace Vorlan::App::DebugLogEnableSwitcher
