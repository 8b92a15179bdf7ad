/*
 * Declares the services behind the option menu and the notice page. Both look up addresses in the
 * same kind of URL table, and OptionService also needs the API for serial codes.
 */
#pragma once

#include <string>

#include "Data/Api/Connector/HomeApis.h"
#include "Data/Api/UrlDefine.h"
#include "Domain/Menu/HomeMenu/UseCase/OptionPorts.h"

namespace Vorlan::Service::Home {

/// Serial codes, and the pages that the option menu opens.
class OptionService final : public Domain::Menu::HomeMenu::UseCase::IOptionService {
 public:
  // Both arguments are kept by reference and must outlive the service.
  OptionService(Data::Api::Connector::ISerialCodeApi& api, const Data::Api::UrlDefine& urls) : api_(api), urls_(urls) {}

  void RequestSerialCode(Lifetime& lifetime, const std::string& serialCode,
                         Completion<Domain::Menu::HomeMenu::Model::SerialCodeResult> succeeded, Completion<> failed) override;
  // Gives an address for any type, since types without a case of their own share one page.
  [[nodiscard]] std::string GetUrl(Domain::Menu::HomeMenu::Model::OptionButtonType type) const override;

 private:
  Data::Api::Connector::ISerialCodeApi& api_;
  const Data::Api::UrlDefine& urls_;
};

// Gives the address of the notice page, which takes no button type.
class InformationService final : public Domain::Menu::HomeMenu::UseCase::IInformationService {
 public:
  explicit InformationService(const Data::Api::UrlDefine& urls) : urls_(urls) {}

  [[nodiscard]] std::string GetUrl() const override;

 private:
  const Data::Api::UrlDefine& urls_;
};

}  // namespace Vorlan::Service::Home
