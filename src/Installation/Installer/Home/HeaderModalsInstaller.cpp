#include "App/Context/Context.h"
#include "Presentation/Home/Presenter/Information.h"
#include "Presentation/Home/Presenter/PresentBox.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The present box and the news, which the header's buttons open.
class HeaderModalsInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    container.Bind<Presentation::Home::Presenter::ModalPresentBox, Domain::Menu::HomeMenu::UseCase::IModalPresentBoxRenderable>();
    container
        .Bind<Presentation::Home::Presenter::ModalInformation, Domain::Menu::HomeMenu::UseCase::IModalInformationRenderable>();
  }
};

}  // namespace

VORLAN_COMPONENT(HeaderModalsInstaller);

}  // namespace Vorlan::Installation::Installer
