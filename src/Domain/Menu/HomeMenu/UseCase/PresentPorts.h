#pragma once

#include <vector>

#include "Core/Callback.h"
#include "Domain/Api/Model/Reading.h"
#include "Domain/Menu/HomeMenu/Model/Present.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

class IPresentService {
 public:
  virtual ~IPresentService() = default;
  virtual void RequestPresentList(Lifetime& lifetime, Api::Model::Reading reading, int page, Model::PresentBoxTabType tabType,
                                  Completion<Model::Presents> succeeded, Completion<> failed) = 0;
  /// Answers with that page of the presents not received, as it is after the receipt; page 0 for an answer that names none.
  virtual void RequestPresentReceive(Lifetime& lifetime, int page, std::vector<int> ids, Completion<Model::Presents> succeeded,
                                     Completion<> failed) = 0;
};

class IModalPresentBoxRenderable : public App::Modal::IRenderable<Model::ModalPresentBoxParameters> {
 public:
  virtual void Show(const Model::Presents& presents, bool isFirst) = 0;
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
