/*
 * Sets the ports through which the home menu's options and information reach their services and
 * modals. A serial code goes out as a request that is answered through callbacks, while addresses
 * are returned directly. The modal ports are aliases of one template, told apart only by their
 * parameter type.
 */
#pragma once

#include <string>

#include "Core/Callback.h"
#include "Domain/Menu/HomeMenu/Model/Information.h"
#include "Domain/Menu/HomeMenu/Model/Option.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

class IOptionService {
 public:
  virtual ~IOptionService() = default;
  // `failed` carries no argument, so whatever a caller can tell the player about the code has to
  // come in the SerialCodeResult.
  virtual void RequestSerialCode(Lifetime& lifetime, const std::string& serialCode, Completion<Model::SerialCodeResult> succeeded,
                                 Completion<> failed) = 0;
  /// The terms of service for a button without a page of its own.
  [[nodiscard]] virtual std::string GetUrl(Model::OptionButtonType type) const = 0;
};

class IInformationService {
 public:
  virtual ~IInformationService() = default;
  // Returned at once and by value, so there is no callback to wait for.
  [[nodiscard]] virtual std::string GetUrl() const = 0;
};

using IModalInformationRenderable = App::Modal::IRenderable<Model::ModalInformationParameters>;
using IModalOptionRenderable = App::Modal::IRenderable<Model::ModalOptionParameters>;
using IModalSettingRenderable = App::Modal::IRenderable<Model::ModalSettingParameters>;
using IModalSerialCodeRenderable = App::Modal::IRenderable<Model::ModalSerialCodeParameters>;
using IModalAppPayRenderable = App::Modal::IRenderable<Model::ModalAppPayParameters>;
using IModalItemListRenderable = App::Modal::IRenderable<Model::ModalItemListParameters>;

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
