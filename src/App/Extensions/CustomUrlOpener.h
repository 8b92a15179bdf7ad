#pragma once

#include <string_view>

#include "Engine/Device/Browser.h"

namespace Vorlan::App::Extensions::CustomUrlOpener {

/// Opens an http or https address in the system's browser. Anything else is refused with a warning. False when nothing opened.
inline bool Open(std::string_view url) { return Engine::Browser::Current().Open(url); }

}  // namespace Vorlan::App::Extensions::CustomUrlOpener
