/*
 * Turns text into an http or https address by way of libcurl's URL parser. `Parse` and `Resolve`
 * both end in `Combine`, the former with an empty base, and it returns either a `Url` with its
 * parts filled in or none.
 */
#include "Engine/Net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Engine {
namespace {

std::string PartOf(CURLU* url, CURLUPart part, unsigned flags = 0) {
  char* text = nullptr;
  curl_url_get(url, part, &text, flags);
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
  return text ? text : "";
}

bool IsLoopbackHost(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) { return Combine({}, text); }

std::optional<Url> Url::Resolve(std::string_view link) const { return Combine(text_, link); }

std::optional<Url> Url::Combine(const std::string& base, std::string_view link) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // With a base loaded, the next set resolves a relative link against it: base path /a/b and link
  // c give /a/c.
  if (!base.empty()) curl_url_set(parsed.get(), CURLUPART_URL, base.c_str(), 0);
  if (Text::HasControlCharacters(link)) return std::nullopt;
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(link).c_str(), CURLU_DISALLOW_USER) != CURLUE_OK) return std::nullopt;

  const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const std::string host = Text::ToLower(PartOf(parsed.get(), CURLUPART_HOST));
  Url url;
  url.text_ = PartOf(parsed.get(), CURLUPART_URL);
  url.origin_ = fmt::format("{}://{}:{}", scheme, host, PartOf(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT));
  url.path_ = PartOf(parsed.get(), CURLUPART_PATH);
  url.isLoopback_ = IsLoopbackHost(host);
  return url;
}

}  // namespace Vorlan::Engine
