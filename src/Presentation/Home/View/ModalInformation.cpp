#include "App/WebView/WebViewObject.h"
#include "Domain/Menu/HomeMenu/Model/Information.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {
namespace {

using Domain::Menu::HomeMenu::Model::ModalInformationParameters;

/// The news page in a window. The page is made once the window has opened and goes as soon as the window starts to close, so
/// that it never outlives the modal.
class ModalInformationWebview final : public Modal::View::ModalView<ModalInformationParameters> {
  void OnInitialize(ModalInformationParameters& parameters) override {
    OnOpened().First().Subscribe(lifetime_, [this, &parameters] {
      webView_->Initialize([&parameters](const std::string& message) {
        if (const auto response = Domain::AppLinker::Model::WebViewCallbackResponse::Parse(message))
          parameters.OnCallbackWebView.OnNext(*response);
      });
      webView_->LoadURL(parameters.URL, parameters.UserId, parameters.Uuid, parameters.UuidHash);
    });
    OnCloseAnimationStart().Subscribe(lifetime_, [this] { webView_->Close(); });
  }
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<App::WebView::WebViewObject> webView_{this, "webView"};
};

}  // namespace

VORLAN_COMPONENT(ModalInformationWebview);

}  // namespace Vorlan::Presentation::Home::View
