/*
 * Drives the engine's web view on the component's own object. Initialize names the origin that may
 * get the headers, then LoadURL swaps the headers and shows the page. The view is placed once, at
 * the first end of a frame; a rectangle that changes later needs SetMargins again.
 */
#include "ZqLibrary/WebView/WebViewObjectForPelcorn.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Layout.h"

namespace Vorlan::ZqLibrary::WebView {

using Engine::Screen;

VORLAN_COMPONENT(WebViewObjectForPelcorn);

WebViewObjectForPelcorn::Margins WebViewObjectForPelcorn::ToMargins(const Engine::SceneObject& rect) {
  const Rect area = Engine::ScreenRect(rect);
  // The rectangle is measured from the bottom left, the margins from each edge: on a screen of
  // 1000 x 800, x 100 to 700 and y 200 to 650 give 100, 150, 300 and 200.
  return {.Left = TruncateToInt(area.x),
          .Top = Screen::Height() - TruncateToInt(area.Max().y),
          .Right = Screen::Width() - TruncateToInt(area.Max().x),
          .Bottom = TruncateToInt(area.y)};
}

void WebViewObjectForPelcorn::Initialize(std::string_view trustedUrl, Handler callbackAction, Handler loadedAction) {
  View().SetTrustedOrigin(trustedUrl);
  if (callbackAction) View().OnMessage().Subscribe(lifetime_, std::move(callbackAction));
  if (loadedAction) View().OnLoaded().Subscribe(lifetime_, std::move(loadedAction));
  Loop().OnEndOfFrame().First().Subscribe(lifetime_, [this] { SetMargins(); });
}

void WebViewObjectForPelcorn::LoadURL(const std::string& url, const Engine::HttpFields& headers) {
  // Added headers pile up, so the old ones go first, and the new ones must be in place before the
  // page is requested.
  View().ClearCustomHeaders();
  SetHeader(headers);
  View().LoadURL(url);
  View().SetVisibility(true);
}

void WebViewObjectForPelcorn::SetHeader(const Engine::HttpFields& headers) {
  for (const auto& [name, value] : headers) View().AddCustomHeader(name, value);
}

void WebViewObjectForPelcorn::SetMargins() {
  Engine::Layout::Rebuild(Object());
  const Margins margins = ToMargins(Object());
  View().SetMargins(margins.Left, margins.Top, margins.Right, margins.Bottom);
}

}  // namespace Vorlan::ZqLibrary::WebView
