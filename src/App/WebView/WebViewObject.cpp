/*
 * Sets up the web view on the same object once, then loads pages into it with the account's
 * headers.
 */
#include "App/WebView/WebViewObject.h"

#include "Config/Global.h"
#include "Core/Callback.h"
#include "Core/Log.h"

namespace Vorlan::App::WebView {

using ZqLibrary::WebView::WebViewObjectForPelcorn;

VORLAN_COMPONENT(WebViewObject);

// Looked up on each call, and added to the object the first time.
WebViewObjectForPelcorn& WebViewObject::View() { return Object().GetOrAddComponent<WebViewObjectForPelcorn>(); }

void WebViewObject::Initialize(Handler onMessage) {
  // The exchange marks the object as set up and tells whether it already was, so a later call's
  // handler is dropped.
  if (std::exchange(isInitialized_, true)) return;
  if (!config_) Fail("WebViewObject on {} was handed no settings.", Object().Name());
  View().Initialize(
      config_->GetApiBaseUrl(),
      [onMessage = std::move(onMessage)](const std::string& message) {
        if (!message.empty()) CallIfPresent(onMessage, message);
      },
      [](const std::string& url) { Log::Info("WebViewObject: loaded {}", url); });
  // The game's own site may link into the game too; the account's headers go to the game server alone.
  View().HearFrom(config_->SiteUrl());
}

void WebViewObject::LoadURL(const std::string& url, const std::string& userId, const std::string& uuid,
                            const std::string& uuidHash) {
  // A page may be loaded without prior setup; a handler has to be passed to `Initialize` before
  // this.
  Initialize();
  View().LoadURL(url, {{"User-id", userId}, {"User-uuid", uuid}, {"User-hash", uuidHash}});
}

}  // namespace Vorlan::App::WebView
