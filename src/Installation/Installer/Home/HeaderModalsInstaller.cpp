#include "App/Context/Context.h"
#include "Presentation/Home/Presenter/Information.h"
#include "Presentation/Home/Presenter/Option.h"
#include "Presentation/Home/Presenter/PresentBox.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The present box, the news and the option menu with its modals, which the header's buttons open.
class HeaderModalsInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    container.Bind<Presentation::Home::Presenter::ModalPresentBox, Domain::Menu::HomeMenu::UseCase::IModalPresentBoxRenderable>();
    container
        .Bind<Presentation::Home::Presenter::ModalInformation, Domain::Menu::HomeMenu::UseCase::IModalInformationRenderable>();
    using namespace Presentation::Home::Presenter;
    using namespace Domain::Menu::HomeMenu::UseCase;
    container.Bind<ModalOption::Screens>();
    container.Bind<ModalOption, IModalOptionRenderable>();
    container.Bind<ModalSerialCode, IModalSerialCodeRenderable>();
    container.Bind<ModalAppPay, IModalAppPayRenderable>();
    container.Bind<ModalSetting, IModalSettingRenderable>();
  }
};

}  // namespace

VORLAN_COMPONENT(HeaderModalsInstaller);

}  // namespace Vorlan::Installation::Installer
