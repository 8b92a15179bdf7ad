#include "App/Context/Context.h"
#include "Presentation/Home/Presenter/PresentBox.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The present box, opened by the header's present button.
class PresentBoxInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    container.Bind<Presentation::Home::Presenter::ModalPresentBox, Domain::Menu::HomeMenu::UseCase::IModalPresentBoxRenderable>();
  }
};

}  // namespace

VORLAN_COMPONENT(PresentBoxInstaller);

}  // namespace Vorlan::Installation::Installer
