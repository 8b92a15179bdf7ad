#pragma once

#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/WebView/UseCase/WebViewPorts.h"
#include "Presentation/Modal/Presenter/ModalPresenter.h"

namespace Vorlan::Engine {
class Browser;
}

namespace Vorlan::Presentation::WebView::Presenter {

using Domain::Modal::Model::WebViewParameters;

/// Opens web pages. A page's message is followed as a link, if it is one, and closes the page.
class PageOpener {
 public:
  using Follow = std::function<void(const Domain::AppLinker::Model::AppLinker&)>;

  PageOpener(Modal::Presenter::IModalRenderable& modals, Follow follow) : opener_(modals), follow_(std::move(follow)) {}
  void Open(const std::shared_ptr<WebViewParameters>& parameters);

 private:
  Modal::Presenter::ModalOpener<WebViewParameters> opener_;
  Follow follow_;
  Lifetime lifetime_;
};

/// For any scene: its pages may only send the player to the browser.
class WebView final : public Domain::WebView::UseCase::IWebViewRenderable {
 public:
  /// Links go to `browser`.
  WebView(Modal::Presenter::IModalRenderable& modals, Engine::Browser& browser);
  void Render(std::shared_ptr<WebViewParameters> parameters) override { pages_.Open(parameters); }

 private:
  PageOpener pages_;
};

/// For the home scene: its pages may use any app link.
class HomeWebView final : public Domain::WebView::UseCase::IHomeWebViewRenderable {
 public:
  HomeWebView(Modal::Presenter::IModalRenderable& modals, Domain::AppLinker::UseCase::IAppLinker& links)
      : pages_(modals, [&links](const auto& link) { links.Do(link); }) {}
  void Render(std::shared_ptr<WebViewParameters> parameters) override { pages_.Open(parameters); }

 private:
  PageOpener pages_;
};

}  // namespace Vorlan::Presentation::WebView::Presenter
