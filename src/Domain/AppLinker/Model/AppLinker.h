#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Core/Enum.h"
#include "Core/Record.h"

namespace Vorlan::Domain::AppLinker::Model {

VORLAN_ENUM(LinkType, None, InAppLink, Webview, Url);

/// Where a banner, a mission or a web page leads. An in-app link reads "Menu/argument/argument".
struct AppLinker {
  Model::LinkType LinkType = Model::LinkType::None;
  std::string Link;

  bool operator==(const AppLinker&) const = default;
};

/// What a web page sends when the player taps one of its links.
struct WebViewCallbackResponse {
  std::string action;
  std::string data;
  VORLAN_FIELDS(action, data)

  /// Reads a JSON object, URL-encoded or not; a key that it lacks leaves its field empty. None for anything else, which a
  /// page's handler drops.
  [[nodiscard]] static std::optional<WebViewCallbackResponse> Parse(std::string_view message);
  /// None, with an error logged, when `action` names no `LinkType`.
  [[nodiscard]] std::optional<AppLinker> TranslationAppLinker() const;
};

}  // namespace Vorlan::Domain::AppLinker::Model
