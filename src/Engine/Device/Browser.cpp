/*
 * Checks an address, hands it to SDL, and publishes it unless a step failed.
 */
#include "Engine/Device/Browser.h"

#include <SDL.h>

#include "Core/Log.h"
#include "Engine/Net/Url.h"

namespace Vorlan::Engine {

bool Browser::Open(std::string_view address) {
  const auto url = Url::Parse(address);
  if (!url) {
    Log::Warning("The browser opens only http and https addresses.");
    return false;
  }
  // The rest of the address may name the player.
  Log::Info("Opening a page of {} in the browser", url->Origin());
  if (isMissing_) {
    Log::Warning("The browser did not start: there is none");
    return false;
  }
  // Unconnected, the condition ends before SDL is called, and the address is still published as
  // opened.
  if (isConnected_ && SDL_OpenURL(url->ToString().c_str()) != 0) {
    Log::Warning("The browser did not start: {}", SDL_GetError());
    return false;
  }
  opened_.OnNext(url->ToString());
  return true;
}

}  // namespace Vorlan::Engine
