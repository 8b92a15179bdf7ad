#pragma once

#include <string_view>

#include "Config/Global.h"

namespace Vorlan::Testing {

/// The settings of docs/settings.sample.json; with `server`, such as "http://127.0.0.1:8080", as the game server and content
/// host.
Config::Settings SampleSettings(std::string_view server = {});

}  // namespace Vorlan::Testing
