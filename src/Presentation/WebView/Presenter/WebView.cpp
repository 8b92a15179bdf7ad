/*
 * Opens a page in a modal and acts on the messages it sends back. What a link does is left to the
 * function given to PageOpener, which for WebView is OpenInBrowser.
 */
#include "Presentation/WebView/Presenter/WebView.h"

#include "App/Extensions/CustomUrlOpener.h"

namespace Vorlan::Presentation::WebView::Presenter {
namespace {

using namespace Domain::AppLinker::Model;

void OpenInBrowser(Engine::Browser& browser, const AppLinker& link) {
  // The cast discards the result of Open. Only Url links get this far; other types are logged and
  // otherwise ignored.
  if (link.LinkType == LinkType::Url) return static_cast<void>(App::Extensions::CustomUrlOpener::Open(browser, link.Link));
  Log::Error("想定されていないタイプが設定されています：LinkType{}", EnumName(link.LinkType));
}

}  // namespace

void PageOpener::Open(const std::shared_ptr<WebViewParameters>& parameters) {
  App::Modal::AbstractModal* modal = opener_.Open(parameters);
  if (!modal) return;
  // Tied to the modal's lifetime, so the subscription ends with that modal even if the parameters
  // live on.
  parameters->OnCallbackWebView().Subscribe(modal->GetLifetime(),
                                            lifetime_.Guard([this, modal](const WebViewCallbackResponse* message) {
                                              // A message that is no link skips this step but
                                              // still closes the page.
                                              if (const auto link = message->TranslationAppLinker()) follow_(*link);
                                              modal->Close();
                                            }));
}

WebView::WebView(Modal::Presenter::IModalRenderable& modals, Engine::Browser& browser)
    : pages_(modals, [&browser](const AppLinker& link) { OpenInBrowser(browser, link); }) {}

}  // namespace Vorlan::Presentation::WebView::Presenter
