#pragma once

#include <string>
#include <utility>

#include "App/Modal/Parameters.h"

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::Domain::AppLinker::Model {
struct WebViewCallbackResponse;
}

namespace Vorlan::Domain::Modal::Model {

/// What the modals that show a web page share: the page, and the player's identity for its request.
struct WebPageParameters : App::Modal::ClosableParameters {
  WebPageParameters(std::string title, std::string url, std::string userId, std::string uuid, std::string uuidHash)
      : Title(std::move(title)),
        URL(std::move(url)),
        UserId(std::move(userId)),
        Uuid(std::move(uuid)),
        UuidHash(std::move(uuidHash)) {}

  [[nodiscard]] App::Modal::Layer CanvasLayer() const final { return App::Modal::Layer::WebView; }

  const std::string Title;
  const std::string URL;
  const std::string UserId;
  const std::string Uuid;
  const std::string UuidHash;
};

/// Opens the terms of service. The modal may also close without an answer.
class ModalConfirmTermsOfServiceParameters final : public WebPageParameters {
 public:
  using WebPageParameters::WebPageParameters;

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalConfirmTermsOfService"; }

  /// True for accepted.
  [[nodiscard]] Stream<bool> OnSelectedYesNo() const { return selected_; }
  void SelectYesNo(bool isAccepted) { selected_.OnNext(isAccepted); }

 private:
  Subject<bool> selected_;
};

/// Opens a web page.
class WebViewParameters final : public WebPageParameters {
 public:
  using Response = AppLinker::Model::WebViewCallbackResponse;
  enum class URLType { Normal, PrivacyPolicy, TermsOfService, Contact };

  using WebPageParameters::WebPageParameters;
  WebViewParameters(std::string title, const Config::Global& config, URLType type, std::string userId, std::string uuid,
                    std::string uuidHash)
      : WebPageParameters(std::move(title), GetURL(config, type), std::move(userId), std::move(uuid), std::move(uuidHash)) {}

  /// A page of the game's site.
  static std::string GetURL(const Config::Global& config, URLType type);

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalWebView"; }

  /// Each message of the page, valid during the call.
  [[nodiscard]] Stream<const Response*> OnCallbackWebView() const { return messages_; }
  void CallbackWebView(const Response& response) { messages_.OnNext(&response); }

 private:
  Subject<const Response*> messages_;
};

}  // namespace Vorlan::Domain::Modal::Model
