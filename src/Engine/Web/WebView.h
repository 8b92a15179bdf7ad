#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Engine/Net/Http.h"
#include "Engine/Net/Url.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Engine {

class Platform;
class WebViewFrame;

/// Shows web pages over its object's rectangle on a canvas, with scrolling and links. It starts hidden.
///
/// A link to the same site is followed, and one to another site opens in the system's browser. A link "message:TEXT" sends TEXT
/// to the game, which is how a page speaks without scripts. Only the trusted origin gets the custom headers, with the files
/// that its own pages link to; it is listened to, and so are the origins added for messages.
class WebView final : public Component {
 public:
  /// The origin of this address, such as the game server's. Without one, no page is trusted.
  void SetTrustedOrigin(std::string_view url) { trusted_ = Url::Parse(url); }
  /// Pages of this address's origin are heard as well, and still get no custom headers.
  void AddMessageOrigin(std::string_view url);
  void AddCustomHeader(std::string name, std::string value) { headers_.Set(std::move(name), std::move(value)); }
  void ClearCustomHeaders() { headers_.clear(); }

  /// A page that cannot be loaded or laid out, as one that nests too deep, shows a notice with a button to try again.
  void LoadURL(const std::string& url);
  void SetVisibility(bool visible);
  [[nodiscard]] bool IsVisible() const;
  /// Moves the view's edges to these distances from the screen's, in pixels. It follows its object from there.
  void SetMargins(int left, int top, int right, int bottom);
  /// The desktop's view runs no scripts, and says so in the log.
  void EvaluateJS(std::string_view script) const;

  /// A page's message, as it stands in the link.
  [[nodiscard]] Stream<std::string> OnMessage() const { return message_; }
  /// The address of a page that has loaded.
  [[nodiscard]] Stream<std::string> OnLoaded() const { return loaded_; }

 private:
  void Start() override;
  void Update() override;
  WebViewFrame& GetFrame();
  /// What it loads pages through and opens other sites with: its stage's.
  [[nodiscard]] Platform& Device() const;
  [[nodiscard]] bool IsTrusted(const std::optional<Url>& url) const;
  [[nodiscard]] bool IsHeard(const std::optional<Url>& url) const;
  /// `linkedFrom` is the page that links to a file.
  void Get(const std::string& url, const std::optional<Url>& linkedFrom, IHttpClient::OnDone onDone);
  void OnPage(const HttpResponse& response);
  /// Answers whether the page could be laid out; one that cannot shows as a failure.
  bool LayOut();
  const std::string* FetchLinked(const std::string& link);
  void Follow(const std::string& link);

  /// A built-in HTML file to show from the start, as the gallery does.
  Field<std::string> builtInPage_{this, "page"};
  std::optional<Url> trusted_;
  std::vector<std::string> heardOrigins_;
  HttpFields headers_;
  std::string requested_;
  /// None unless a page is shown.
  std::optional<Url> url_;
  std::string html_;
  /// The page's style sheets and pictures by address; none while one is on its way or after it has failed.
  std::map<std::string, std::optional<std::string>> linked_;
  /// Shared by the page and all that it links.
  std::shared_ptr<HttpBudget> budget_;
  /// Files have come since the page was laid out.
  bool isStale_ = false;
  Handle<WebViewFrame> frame_;
  Subject<std::string> message_;
  Subject<std::string> loaded_;
  Lifetime page_;
};

}  // namespace Vorlan::Engine
