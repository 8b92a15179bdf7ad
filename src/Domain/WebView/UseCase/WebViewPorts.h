#pragma once

#include "Domain/Modal/Model/WebViewParameters.h"

namespace Vorlan::Domain::WebView::UseCase {

/// Shows a page whose messages may only open the browser. It is bound for the whole game.
using IWebViewRenderable = App::Modal::IRenderable<Modal::Model::WebViewParameters>;

/// Shows a page whose messages are followed as app links. The home scene binds it.
class IHomeWebViewRenderable : public IWebViewRenderable {};

}  // namespace Vorlan::Domain::WebView::UseCase
