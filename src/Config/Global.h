#pragma once

#include <string>
#include <string_view>

#include "Config/Settings.h"
#include "Core/Ambient.h"

namespace Vorlan::Config {

/// The settings in force, and the addresses that follow from them. The program makes one at start and keeps it to its end; the
/// installers hand it to whatever reads it.
class Global : public Ambient<Global> {
 public:
  /// Lets the HTTP client reach the addresses that the settings name on this machine, such as the sandbox's, by plain http.
  explicit Global(Config::Settings settings);

  const Config::Settings& Settings() const { return settings_; }

  const std::string& GetApiBaseUrl() const { return Settings().ApiBaseUrl; }
  const std::string& GetCheckSalt() const { return Settings().CheckSalt; }
  const std::string& GetDebugKey() const { return Settings().DebugKey; }
  static constexpr int GetDeviceType() { return 2; }

  const std::string& AssetBaseUrl() const { return Settings().AssetBaseUrl; }
  /// The content folder of a content version, with "{0}" in its place.
  std::string AssetVersionUrlFormat() const { return AssetBaseUrl() + "/{0}"; }
  /// The content folder of this app version.
  std::string AssetDefaultUrl() const;
  /// The content folder of a content version, written with six digits.
  std::string GetAssetBundleUrl(int version) const;

  /// The game's site, and the video service's watch pages and thumbnails, without a final "/". By default the game server.
  std::string SiteUrl() const { return OrGameServer(Settings().SiteUrl); }
  std::string VideoUrl() const { return OrGameServer(Settings().VideoUrl); }
  std::string VideoThumbnailUrl() const { return OrGameServer(Settings().VideoThumbnailUrl); }

  /// The developers' content host that the download check reads, without a final "/". By default the content host.
  const std::string& TestContentUrl() const {
    return Settings().TestContentUrl.empty() ? AssetBaseUrl() : Settings().TestContentUrl;
  }

  /// The support page for a user.
  std::string InquiryURL(std::string_view userId) const;
  /// The same with the query's key in plain characters.
  std::string InquiryiOSURL(std::string_view userId) const;

 private:
  std::string OrGameServer(const std::string& url) const {
    return url.empty() ? GetApiBaseUrl().substr(0, GetApiBaseUrl().size() - 1) : url;
  }

  Config::Settings settings_;
};

}  // namespace Vorlan::Config
