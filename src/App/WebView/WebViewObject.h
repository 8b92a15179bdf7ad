#pragma once

#include <string>

#include "ZqLibrary/WebView/WebViewObjectForPelcorn.h"

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::App::WebView {

/// Shows web pages in its object's rectangle: `<WebViewObject id="webView" grow="1"/>`. Only the game server is told who the
/// player is, and only its pages are listened to. The game server and the game's site are those of the settings that it is
/// handed.
class WebViewObject final : public Engine::Component {
 public:
  using Handler = ZqLibrary::WebView::WebViewObjectForPelcorn::Handler;

  void Construct(const Config::Global& config) { config_ = &config; }

  /// `onMessage` hears what pages send, unless that is empty. Only the first call counts, and `LoadURL` is one.
  void Initialize(Handler onMessage = {});
  void LoadURL(const std::string& url, const std::string& userId, const std::string& uuid, const std::string& uuidHash);
  void Close() { View().Close(); }

 private:
  ZqLibrary::WebView::WebViewObjectForPelcorn& View();

  const Config::Global* config_ = nullptr;
  bool isInitialized_ = false;
};

}  // namespace Vorlan::App::WebView
