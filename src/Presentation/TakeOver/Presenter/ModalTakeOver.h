#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Domain/TakeOver/UseCase/ITakeOverService.h"
#include "Domain/User/Model/IUser.h"

namespace Vorlan::Engine {
class Clipboard;
}

namespace Vorlan::Presentation::TakeOver::Presenter {

/// Both sides of a take-over. A finished take-over and every error restart the game at the splash.
class ModalTakeOver final : public Subscriber {
 public:
  ModalTakeOver(Domain::TakeOver::UseCase::ITakeOverService& service, const Domain::User::Model::IUser& user,
                App::Modal::IModalSystem& modals, App::Modal::IClearable& openModals,
                App::PopupTextSystem::IPopupTextSystem& popups, App::SceneManager::ISceneSystem& scenes,
                Engine::Clipboard& clipboard)
      : service_(service),
        user_(user),
        modals_(modals),
        openModals_(openModals),
        popups_(popups),
        scenes_(scenes),
        clipboard_(clipboard) {}

  /// On the old device: issues a password and shows it.
  void ShowTakeOverCheck();
  /// On the new device: asks for the pair and takes the account over.
  void ShowTakeOverInput();

 private:
  void ShowPassword(const std::string& password);
  void TakeOver(const Domain::TakeOver::Model::TakeOverModel& pair);
  [[nodiscard]] Completion<std::string> ErrorReport();
  void ShowErrorModal(const std::string& message, const std::string& title);

  Domain::TakeOver::UseCase::ITakeOverService& service_;
  const Domain::User::Model::IUser& user_;
  App::Modal::IModalSystem& modals_;
  App::Modal::IClearable& openModals_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  App::SceneManager::ISceneSystem& scenes_;
  Engine::Clipboard& clipboard_;
  /// Ends with the attempt's first outcome, as a request that times out reports it again and again.
  Lifetime attempt_;
};

}  // namespace Vorlan::Presentation::TakeOver::Presenter
