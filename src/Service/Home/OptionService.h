#pragma once

#include <string>

#include "Data/Api/Connector/HomeApis.h"
#include "Domain/Menu/HomeMenu/UseCase/OptionPorts.h"

namespace Vorlan::Service::Home {

/// Serial codes, and the pages that the option menu opens.
class OptionService final : public Domain::Menu::HomeMenu::UseCase::IOptionService {
 public:
  explicit OptionService(Data::Api::Connector::ISerialCodeApi& api) : api_(api) {}

  void RequestSerialCode(Lifetime& lifetime, const std::string& serialCode,
                         Completion<Domain::Menu::HomeMenu::Model::SerialCodeResult> succeeded, Completion<> failed) override;
  [[nodiscard]] std::string GetUrl(Domain::Menu::HomeMenu::Model::OptionButtonType type) const override;

 private:
  Data::Api::Connector::ISerialCodeApi& api_;
};

class InformationService final : public Domain::Menu::HomeMenu::UseCase::IInformationService {
 public:
  [[nodiscard]] std::string GetUrl() const override;
};

}  // namespace Vorlan::Service::Home
