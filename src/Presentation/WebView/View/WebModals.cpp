/*
 * Shows web pages inside modals. WebModal handles the title, the loading and the closing of the
 * page, and each derived modal calls ShowPage from OnInitialize and adds its own way of answering
 * through its parameters.
 */
#include "App/WebView/WebViewObject.h"
#include "Domain/AppLinker/Model/AppLinker.h"
#include "Domain/Modal/Model/WebViewParameters.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::WebView::View {
namespace {

using namespace Domain::Modal::Model;
using App::WebView::WebViewObject;

/// A modal around a web page, which loads once the window is open and goes as soon as it starts to close.
template <class Parameters>
class WebModal : public Modal::View::ModalView<Parameters> {
 protected:
  void ShowPage(const WebPageParameters& page, WebViewObject::Handler onMessage = {}) {
    title_->SetText(page.Title);
    // The page is captured by reference, so the parameters must still be alive when the window has
    // opened. The base class depends on the template argument, hence the explicit `this->`.
    this->OnOpened().Subscribe(this->lifetime_, [this, &page, onMessage] {
      // The handler is set before the page loads, so the first message already finds it.
      webView_->Initialize(onMessage);
      webView_->LoadURL(page.URL, page.UserId, page.Uuid, page.UuidHash);
    });
    this->OnCloseAnimationStart().Subscribe(this->lifetime_, [this] { webView_->Close(); });
  }

 private:
  void OnTouchOutArea() final { this->Close(); }

  Engine::Ref<Engine::Label> title_{this, "title"};
  Engine::Ref<WebViewObject> webView_{this, "webView"};
};

/// Passes on what its page says.
class ModalWebView final : public WebModal<WebViewParameters> {
  void OnInitialize(WebViewParameters& parameters) override {
    ShowPage(parameters, [&parameters](const std::string& message) {
      // Messages that Parse does not recognise are dropped here and do not reach the parameters.
      if (const auto response = WebViewParameters::Response::Parse(message)) parameters.CallbackWebView(*response);
    });
  }
};

/// The terms of service, to accept or decline.
class ModalConfirmTermsOfService final : public WebModal<ModalConfirmTermsOfServiceParameters> {
  void OnInitialize(ModalConfirmTermsOfServiceParameters& parameters) override {
    ShowPage(parameters);
    // Both buttons become one stream of bool, true for yes and false for no, so a single handler
    // serves them.
    Merge(yesButton_->OnClick().Select([] { return true; }), noButton_->OnClick().Select([] {
      return false;
    })).Subscribe(lifetime_, [this, &parameters](bool isAccepted) {
      // The answer is passed on before the modal starts to close.
      parameters.SelectYesNo(isAccepted);
      Close();
    });
  }

  Engine::Ref<Engine::Button> yesButton_{this, "yesButton"};
  Engine::Ref<Engine::Button> noButton_{this, "noButton"};
};

}  // namespace

VORLAN_COMPONENT(ModalWebView);
VORLAN_COMPONENT(ModalConfirmTermsOfService);

}  // namespace Vorlan::Presentation::WebView::View
