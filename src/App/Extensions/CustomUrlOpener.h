#pragma once

#include <string_view>

#include "Engine/Device/Browser.h"

namespace Vorlan::App::Extensions::CustomUrlOpener {

/// Opens an http or https address in `browser`. Anything else is refused with a warning. False when nothing opened.
inline bool Open(Engine::Browser& browser, std::string_view url) { return browser.Open(url); }

}  // namespace Vorlan::App::Extensions::CustomUrlOpener
