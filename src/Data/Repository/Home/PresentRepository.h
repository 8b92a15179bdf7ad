/*
 * Declares the present box requests, which hold no page or tab of their own, so the caller names
 * these with each call.
 */
#pragma once

#include <vector>

#include "Data/Api/Connector/HomeApis.h"
#include "Data/Translation/Home/Present.h"
#include "Domain/Menu/HomeMenu/UseCase/PresentPorts.h"

namespace Vorlan::Data::Repository {

class PresentRepository final : public Domain::Menu::HomeMenu::UseCase::IPresentService {
 public:
  using OnPage = Completion<Translation::HomeModel::Presents>;

  PresentRepository(Api::Connector::IPresentApi& api, const Translation::Present& presents) : api_(api), presents_(presents) {}

  // The reading goes to the API as given, and the tab serves twice: as a number in the request and
  // as a value in the translation.
  void RequestPresentList(Lifetime& lifetime, Api::Connector::Reading reading, int page,
                          Translation::HomeModel::PresentBoxTabType tabType, OnPage succeeded, Completion<> failed) override;
  void RequestPresentReceive(Lifetime& lifetime, int page, std::vector<int> ids, OnPage succeeded, Completion<> failed) override;

 private:
  Api::Connector::IPresentApi& api_;
  const Translation::Present& presents_;
};

}  // namespace Vorlan::Data::Repository
