/*
 * Sends serial codes to the API and picks the address of each page that the home menu opens. The
 * addresses themselves come from UrlDefine; here only a button's type is matched to a kind.
 */
#include "Service/Home/OptionService.h"

#include "Data/Api/UrlDefine.h"
#include "Data/Repository/Translating.h"

namespace Vorlan::Service::Home {

namespace Model = Domain::Menu::HomeMenu::Model;
using Data::Api::UrlDefine;

void OptionService::RequestSerialCode(Lifetime& lifetime, const std::string& serialCode,
                                      Completion<Model::SerialCodeResult> succeeded, Completion<> failed) {
  // Keeps just the reward result and the text of the reply, in that order, as the domain's model.
  const auto translate = [](const auto& data) { return Model::SerialCodeResult{data.RewardResult, data.Text}; };
  // A failed request ends in the common error handling alone.
  api_.SerialCode(lifetime, serialCode, Data::Repository::Translating(translate, succeeded, failed), {});
}

std::string OptionService::GetUrl(Model::OptionButtonType type) const {
  switch (type) {
    case Model::OptionButtonType::Help:
      return urls_.GetUrl(UrlDefine::Kind::Help);
    case Model::OptionButtonType::PrivacyPolicy:
      return urls_.GetUrl(UrlDefine::Kind::PrivacyPolicy);
    case Model::OptionButtonType::Tokushoho:
      return urls_.GetUrl(UrlDefine::Kind::Trade);
    // Takes every type not named above, so a new button type without its own case would open the
    // terms of service.
    default:
      return urls_.GetUrl(UrlDefine::Kind::TermsOfService);
  }
}

std::string InformationService::GetUrl() const { return urls_.GetUrl(UrlDefine::Kind::Notice); }

}  // namespace Vorlan::Service::Home
