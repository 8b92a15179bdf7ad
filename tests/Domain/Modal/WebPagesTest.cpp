/*
 * Checks that each page type adds its own path to the configured site address.
 */
#include <gtest/gtest.h>

#include "Config/Global.h"
#include "Domain/Modal/Model/WebViewParameters.h"
#include "Support/Samples/SampleSettings.h"

namespace Vorlan::Domain::Modal::Model {
namespace {

TEST(WebPages, ThePagesOfTheSiteFollowItsAddress) {
  using enum WebViewParameters::URLType;
  Config::Settings settings = Testing::SampleSettings();
  settings.SiteUrl = "https://site.test";
  const Config::Global global{settings};
  // The value 9 matches no listed type and falls back to the bare site address, as `Normal` does,
  // so an unknown type still gives a page that can be opened.
  const std::pair<WebViewParameters::URLType, const char*> cases[] = {
      {Normal, "https://site.test"},
      {PrivacyPolicy, "https://site.test/privacy_policy"},
      {TermsOfService, "https://site.test/terms_of_service"},
      {Contact, "https://site.test/contact"},
      {static_cast<WebViewParameters::URLType>(9), "https://site.test"},
  };
  for (const auto& [type, url] : cases) {
    SCOPED_TRACE(url);
    EXPECT_EQ(WebViewParameters("規約", global, type, "1", "u", "h").URL, url);
  }
}

}  // namespace
}  // namespace Vorlan::Domain::Modal::Model
