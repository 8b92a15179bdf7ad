/*
 * Turns the text of a settings file into a Settings record and refuses it unless each checked
 * value has the right form. Load reads the file and passes its text to Parse, which builds the
 * record and hands it to Inspect. Inspect runs its checks against a single Inspection, which
 * gathers a message for each fault, and Conclude must come last because it alone raises them. The
 * messages composed by these checks give a setting's name and expected form, not its value.
 */
#include "Config/Settings.h"

#include <vector>

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Net/Url.h"
#include "Engine/Storage/Files.h"

namespace Vorlan::Config {
namespace {

// Each of these needs a token in AttributionEventTokens. Entries of the map under other names are
// not checked.
constexpr const char* AttributionEvents[] = {
    "TutorialComplete",
    "Login",
    "Registration",
    "LevelAchieved",
    "FirstBoot",
    "TutorialStart",
    "AchievementUnlockedPanelBeginner",
    "AchievementUnlockedPanelIntermediate",
    "AchievementUnlockedPanelAdvanced",
    "AchievementUnlockedLogin3d",
    "AchievementUnlockedLogin5d",
    "AchievementUnlockedLogin10d",
    "AchievementUnlockedLogin15d",
    "AchievementUnlockedLogin30d",
};

struct Alphabet {
  // Goes between the square brackets of a regular expression, so it is written as ranges, and a
  // character such as "]" would need escaping.
  std::string_view characters;
  std::string_view description;
};

constexpr Alphabet Alphanumeric{"A-Za-z0-9", "letters and digits"};
constexpr Alphabet LowerAlphanumeric{"a-z0-9", "lower-case letters and digits"};
constexpr Alphabet Hexadecimal{"0-9a-f", "lower-case hexadecimal digits"};

/// Collects what is wrong, so that one start names it all.
class Inspection {
 public:
  // An empty value is reported as missing whatever isGood says, so one call adds at most one
  // fault.
  void Require(std::string_view name, std::string_view value, bool isGood, std::string_view form) {
    if (value.empty())
      faults_.push_back(fmt::format("{} is missing", name));
    else if (!isGood)
      faults_.push_back(fmt::format("{} must be {}", name, form));
  }

  void RequireToken(std::string_view name, std::string_view value, int length, const Alphabet& alphabet) {
    // The anchors make the pattern cover the whole value, including a trailing newline. Doubled
    // braces are literal ones to fmt, so length 6 with LowerAlphanumeric gives \A[a-z0-9]{6}\z.
    const bool isGood = !Text::RegexMatch(value, fmt::format("\\A[{}]{{{}}}\\z", alphabet.characters, length)).empty();
    Require(name, value, isGood, fmt::format("{} {}", length, alphabet.description));
  }

  void RequireUrl(std::string_view name, std::string_view value, bool hasRightEnd, std::string_view end) {
    const auto url = Engine::Url::Parse(value);
    // The order matters: url is tested before it is dereferenced, because Parse may yield nothing.
    Require(name, value, url && url->IsSecure() && hasRightEnd,
            fmt::format("an https address (or http to this machine) {}", end));
  }

  void RequireCipher(std::string_view name, const CipherSettings& cipher) {
    RequireToken(fmt::format("{}.Key", name), cipher.Key, 32, Alphanumeric);
    RequireToken(fmt::format("{}.Iv", name), cipher.Iv, 32, Alphanumeric);
  }

  void Conclude() const {
    if (!faults_.empty()) Fail("Bad settings:\n  {}", Text::Join(faults_, "\n  "));
  }

 private:
  std::vector<std::string> faults_;
};

void Inspect(const Settings& settings) {
  Inspection check;
  check.RequireUrl("ApiBaseUrl", settings.ApiBaseUrl, settings.ApiBaseUrl.ends_with('/'), "that ends in \"/\"");
  check.RequireUrl("AssetBaseUrl", settings.AssetBaseUrl, !settings.AssetBaseUrl.ends_with('/'), "that does not end in \"/\"");
  check.RequireUrl("InquiryUrl", settings.InquiryUrl, !Text::Contains(settings.InquiryUrl, "#"), "without a fragment");
  for (const auto& [name, url] :
       {std::pair("SiteUrl", settings.SiteUrl), std::pair("VideoUrl", settings.VideoUrl),
        std::pair("VideoThumbnailUrl", settings.VideoThumbnailUrl), std::pair("TestContentUrl", settings.TestContentUrl)}) {
    // An empty address is skipped here, since Require would call it missing.
    if (!url.empty()) check.RequireUrl(name, url, !url.ends_with('/'), "that does not end in \"/\"");
  }
  check.RequireToken("CheckSalt", settings.CheckSalt, 40, Alphanumeric);
  // Require is called only for a bad key, because an empty DebugKey is allowed and an
  // unconditional call would report it as missing, as happens with BundlePassword.
  if (Text::HasControlCharacters(settings.DebugKey))
    check.Require("DebugKey", settings.DebugKey, false, "free of control characters");
  check.Require("BundlePassword", settings.BundlePassword, !Text::HasControlCharacters(settings.BundlePassword),
                "free of control characters");
  check.RequireCipher("DefaultCipher", settings.DefaultCipher);
  check.RequireCipher("MasterCacheCipher", settings.MasterCacheCipher);
  check.RequireCipher("PreferencesCipher", settings.PreferencesCipher);
  check.RequireToken("AttributionAppToken", settings.AttributionAppToken, 12, LowerAlphanumeric);
  // A copy, because looking up an absent event with [] inserts an empty string, which RequireToken
  // then reports as missing.
  auto tokens = settings.AttributionEventTokens;
  for (const char* event : AttributionEvents) {
    check.RequireToken(fmt::format("AttributionEventTokens.{}", event), tokens[event], 6, LowerAlphanumeric);
  }
  ForEachField(settings.AdUnitIds, [&](std::string_view use, const std::string& id) {
    check.RequireToken(fmt::format("AdUnitIds.{}", use), id, 24, Hexadecimal);
  });
  check.Conclude();
}

}  // namespace

Settings Settings::Parse(std::string_view json) {
  try {
    auto settings = Json::Parse<Settings>(json);
    Inspect(settings);
    return settings;
  } catch (const Json::Error& error) {
    // Gives malformed JSON the same kind of failure as a bad value, so callers have one thing to
    // catch.
    Fail("Bad settings: {}", error.what());
  }
}

Settings Settings::Load(const std::filesystem::path& file) {
  const auto json = Engine::Files::Read(file);
  if (!json) Fail("There is no settings file {}", file.string());
  return Parse(*json);
}

}  // namespace Vorlan::Config
