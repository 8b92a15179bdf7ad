/*
 * Turns a web page's message into a link in two steps: the text is URL-decoded and read as JSON,
 * then `action` is matched to a `LinkType`, while `data` passes on unchecked as the link.
 */
#include "Domain/AppLinker/Model/AppLinker.h"

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Domain::AppLinker::Model {

std::optional<WebViewCallbackResponse> WebViewCallbackResponse::Parse(std::string_view message) {
  return Json::TryParse<WebViewCallbackResponse>(Text::UrlDecode(message));
}

std::optional<AppLinker> WebViewCallbackResponse::TranslationAppLinker() const {
  if (const auto type = ParseEnum<LinkType>(action)) return AppLinker{*type, data};
  Log::Error("WebViewCallbackResponse から AppLinker への変換に失敗しました。");
  return std::nullopt;
}

}  // namespace Vorlan::Domain::AppLinker::Model
