/*
 * Derives content folders and support pages from the settings.
 */
#include "Config/Global.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Device/Application.h"
#include "Engine/Net/HttpClient.h"

namespace Vorlan::Config {
namespace {

constexpr std::string_view UserIdKey = "ユーザーID";

// Adds the id as element 0 of an array parameter: key `k` and id `7` turn `page` into
// `page?k[0]=7`, and `page?x=1` into `page?x=1&k[0]=7`. The id is escaped here, the key goes in as
// given.
std::string InquiryPage(const std::string& page, std::string_view key, std::string_view userId) {
  return fmt::format("{}{}{}[0]={}", page, Text::Contains(page, "?") ? '&' : '?', key, Text::UrlEncode(userId));
}

}  // namespace

Global::Global(Config::Settings settings) : settings_(std::move(settings)) {
  // Reads the member, since the parameter has been moved from.
  for (const std::string* url : {&settings_.ApiBaseUrl, &settings_.AssetBaseUrl, &settings_.InquiryUrl, &settings_.SiteUrl,
                                 &settings_.VideoUrl, &settings_.VideoThumbnailUrl, &settings_.TestContentUrl})
    Engine::HttpClient::AllowPlainHttp(*url);
}

std::string Global::AssetDefaultUrl() const { return fmt::format("{}/{}", AssetBaseUrl(), Engine::Application::Version()); }
// Version 42 ends in `/000042`; longer numbers are not cut.
std::string Global::GetAssetBundleUrl(int version) const { return fmt::format("{}/{:06}", AssetBaseUrl(), version); }
std::string Global::InquiryURL(std::string_view userId) const {
  // `InquiryPage` leaves the key alone, so it is escaped first.
  return InquiryPage(settings_.InquiryUrl, Text::UrlEncode(UserIdKey), userId);
}
std::string Global::InquiryiOSURL(std::string_view userId) const { return InquiryPage(settings_.InquiryUrl, UserIdKey, userId); }

}  // namespace Vorlan::Config
