#pragma once

#include <string>
#include <string_view>

#include "Core/Enum.h"

namespace Vorlan::Domain::Title::Model {

VORLAN_ENUM(TitleMenuType, TermsOfService, PrivacyPolicy, Contact, TakeOver, Delete, ClearCache);

/// What the server asks of a client before it starts.
struct VersionCheck {
  std::string AppVersion;
  /// As the server sent it: open it only through the engine's `Browser`, which checks it.
  std::string StoreUrl;
  int TermsOfServiceVersion = 0;
};

/// The preference that holds the version of the terms of service that the player last accepted.
inline constexpr std::string_view TermsOfServiceKey = "TermsOfServiceTest";

/// The preferences that name the season's title picture and music. Both are empty out of season.
inline constexpr std::string_view TitleImageNameKey = "TitleImageName";
inline constexpr std::string_view TitleBgmKey = "TitleBgm";

}  // namespace Vorlan::Domain::Title::Model
