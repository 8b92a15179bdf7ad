#pragma once

#include <string>
#include <string_view>

#include "Config/Settings.h"
#include "Core/Ambient.h"

namespace Vorlan::Config {

/// The settings in force, and the addresses that follow from them. The program makes one at start, and keeps it to its end.
class Global : public Ambient<Global> {
 public:
  /// Lets the HTTP client reach the addresses that the settings name on this machine, such as the sandbox's, by plain http.
  explicit Global(Config::Settings settings);

  static const Config::Settings& Settings() { return Current().settings_; }

  static const std::string& GetApiBaseUrl() { return Settings().ApiBaseUrl; }
  static const std::string& GetCheckSalt() { return Settings().CheckSalt; }
  static const std::string& GetDebugKey() { return Settings().DebugKey; }
  static constexpr int GetDeviceType() { return 2; }

  static const std::string& AssetBaseUrl() { return Settings().AssetBaseUrl; }
  /// The content folder of a content version, with "{0}" in its place.
  static std::string AssetVersionUrlFormat() { return AssetBaseUrl() + "/{0}"; }
  /// The content folder of this app version.
  static std::string AssetDefaultUrl();
  /// The content folder of a content version, written with six digits.
  static std::string GetAssetBundleUrl(int version);

  /// The game's site, and the video service's watch pages and thumbnails, without a final "/". By default the game server.
  static std::string SiteUrl() { return OrGameServer(Settings().SiteUrl); }
  static std::string VideoUrl() { return OrGameServer(Settings().VideoUrl); }
  static std::string VideoThumbnailUrl() { return OrGameServer(Settings().VideoThumbnailUrl); }

  /// The developers' content host that the download check reads, without a final "/". By default the content host.
  static const std::string& TestContentUrl() {
    return Settings().TestContentUrl.empty() ? AssetBaseUrl() : Settings().TestContentUrl;
  }

  /// The support page for a user.
  static std::string InquiryURL(std::string_view userId);
  /// The same with the query's key in plain characters.
  static std::string InquiryiOSURL(std::string_view userId);

 private:
  static std::string OrGameServer(const std::string& url) {
    return url.empty() ? GetApiBaseUrl().substr(0, GetApiBaseUrl().size() - 1) : url;
  }

  Config::Settings settings_;
};

}  // namespace Vorlan::Config
