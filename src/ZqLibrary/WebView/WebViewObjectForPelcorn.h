#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Web/WebView.h"

namespace Vorlan::ZqLibrary::WebView {

/// Lays the engine's web view over its object's rectangle, and loads pages into it with custom headers.
class WebViewObjectForPelcorn final : public Engine::Component {
 public:
  using Handler = std::function<void(const std::string&)>;

  /// From the screen's edges, in pixels.
  struct Margins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const Margins&) const = default;
  };

  [[nodiscard]] static Margins ToMargins(const Engine::SceneObject& rect);

  /// Only pages from the origin of `trustedUrl` get the headers, and only their messages reach `callbackAction`.
  void Initialize(std::string_view trustedUrl, Handler callbackAction, Handler loadedAction);
  /// Lets pages from the origin of `url` send messages as well, without the headers.
  void HearFrom(std::string_view url) { View().AddMessageOrigin(url); }
  /// Shows the page. The headers replace all earlier ones.
  void LoadURL(const std::string& url, const Engine::HttpFields& headers = {});
  /// Adds to the headers.
  void SetHeader(const Engine::HttpFields& headers);
  /// Hides the view, which keeps its page.
  void Close() { View().SetVisibility(false); }
  void EvaluateJS(std::string_view js) { View().EvaluateJS(js); }
  void SetMargins();

 private:
  Engine::WebView& View() { return Object().GetOrAddComponent<Engine::WebView>(); }
};

}  // namespace Vorlan::ZqLibrary::WebView
