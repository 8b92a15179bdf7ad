#include "Config/Global.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Device/Application.h"

namespace Vorlan::Config {
namespace {

constexpr std::string_view UserIdKey = "ユーザーID";

std::string InquiryPage(std::string_view key, std::string_view userId) {
  const std::string& page = Global::Settings().InquiryUrl;
  return fmt::format("{}{}{}[0]={}", page, Text::Contains(page, "?") ? '&' : '?', key, Text::UrlEncode(userId));
}

}  // namespace

std::string Global::AssetDefaultUrl() { return fmt::format("{}/{}", AssetBaseUrl(), Engine::Application::Version()); }
std::string Global::GetAssetBundleUrl(int version) { return fmt::format("{}/{:06}", AssetBaseUrl(), version); }
std::string Global::InquiryURL(std::string_view userId) { return InquiryPage(Text::UrlEncode(UserIdKey), userId); }
std::string Global::InquiryiOSURL(std::string_view userId) { return InquiryPage(UserIdKey, userId); }

}  // namespace Vorlan::Config
