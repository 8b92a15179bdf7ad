/*
 * Builds addresses on the configured site by adding a fixed path for the chosen page; `Normal` and
 * any unlisted type give the bare site address.
 */
#include "Domain/Modal/Model/WebViewParameters.h"

#include "Config/Global.h"

namespace Vorlan::Domain::Modal::Model {

std::string WebViewParameters::GetURL(const Config::Global& config, URLType type) {
  std::string site = config.SiteUrl();
  switch (type) {
    case URLType::PrivacyPolicy:
      return site + "/privacy_policy";
    case URLType::TermsOfService:
      return site + "/terms_of_service";
    case URLType::Contact:
      return site + "/contact";
    default:
      return site;
  }
}

}  // namespace Vorlan::Domain::Modal::Model
