#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Core/Record.h"

namespace Vorlan::Config {

/// A key and an initialisation vector of the text cipher, each 32 letters and digits.
struct CipherSettings {
  std::string Key;
  std::string Iv;
  VORLAN_FIELDS(Key, Iv)
};

/// The advertising service's unit for each place that offers an advert.
struct AdUnitSettings {
  std::string LoginBonus;
  std::string QuestDetail;
  std::string Gacha;
  std::string Continue;
  VORLAN_FIELDS(LoginBonus, QuestDetail, Gacha, Continue)
};

/// Every address, salt, key and token of one deployment, as docs/settings.md describes them. Never log one.
struct Settings {
  std::string ApiBaseUrl;
  std::string AssetBaseUrl;
  std::string InquiryUrl;
  /// These four may be empty; the last is the developers' content host for the download check.
  std::string SiteUrl;
  std::string VideoUrl;
  std::string VideoThumbnailUrl;
  std::string TestContentUrl;
  std::string CheckSalt;
  std::string DebugKey;
  std::string BundlePassword;
  CipherSettings DefaultCipher;
  CipherSettings MasterCacheCipher;
  CipherSettings PreferencesCipher;
  std::string AttributionAppToken;
  /// By the name of the event.
  std::map<std::string, std::string> AttributionEventTokens;
  AdUnitSettings AdUnitIds;
  VORLAN_FIELDS(ApiBaseUrl, AssetBaseUrl, InquiryUrl, SiteUrl, VideoUrl, VideoThumbnailUrl, TestContentUrl, CheckSalt, DebugKey,
                BundlePassword, DefaultCipher, MasterCacheCipher, PreferencesCipher, AttributionAppToken, AttributionEventTokens,
                AdUnitIds)

  /// Both throw a `Failure` that names every setting that is missing or malformed, and quotes none.
  static Settings Parse(std::string_view json);
  static Settings Load(const std::filesystem::path& file);
};

}  // namespace Vorlan::Config
