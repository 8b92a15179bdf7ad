#pragma once

#include "App/Modal/IModalSystem.h"
#include "Domain/AppLinker/UseCase/AppLinker.h"
#include "Domain/Home/UseCase/HomeShellPorts.h"
#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Menu/HomeMenu/UseCase/OptionPorts.h"
#include "Domain/User/Model/IUser.h"
#include "Domain/User/Model/UserCollections.h"
#include "Presentation/Home/View/Header.h"

namespace Vorlan::Presentation::Home::Presenter {

/// Opens the news page from the header, follows a link that the page sends, and marks the newest notice as seen. It lives as long
/// as the home scene.
class ModalInformation final : public Domain::Menu::HomeMenu::UseCase::IModalInformationRenderable, public Subscriber {
 public:
  ModalInformation(App::Modal::IModalSystem& modals, Domain::Home::UseCase::IHeaderRender& header,
                   Domain::AppLinker::UseCase::IAppLinker& links, Domain::User::Model::IUserNotice& notice,
                   Domain::Home::UseCase::IHomeService& home, const Domain::Menu::HomeMenu::UseCase::IInformationService& pages,
                   const Domain::User::Model::IUser& user, View::IHeaderObservable& headerButtons);

  void Render(std::shared_ptr<Domain::Menu::HomeMenu::Model::ModalInformationParameters> parameters) override;

 private:
  App::Modal::IModalSystem& modals_;
  Domain::Home::UseCase::IHeaderRender& header_;
  Domain::AppLinker::UseCase::IAppLinker& links_;
  Domain::User::Model::IUserNotice& notice_;
  Domain::Home::UseCase::IHomeService& home_;
};

}  // namespace Vorlan::Presentation::Home::Presenter
