/*
 * Loads the sample settings from the source tree and, given a server, puts both base addresses on
 * it.
 */
#include "Support/Samples/SampleSettings.h"

namespace Vorlan::Testing {

Config::Settings SampleSettings(std::string_view server) {
  auto settings = Config::Settings::Load(VORLAN_SOURCE_DIR "/docs/settings.sample.json");
  if (!server.empty()) {
    // `server` comes without a closing slash, which is added here.
    settings.ApiBaseUrl = std::string(server) + "/";
    settings.AssetBaseUrl = std::string(server) + "/assetbundle/production";
  }
  return settings;
}

}  // namespace Vorlan::Testing
