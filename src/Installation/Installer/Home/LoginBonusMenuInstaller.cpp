/*
 * Binds the login bonus menu from view to use case: the view behind a renderer interface, the
 * presenter behind a renderable one, and the transition as a concrete type.
 */
#include "App/Context/Context.h"
#include "Domain/Menu/LoginBonusMenu/UseCase/LoginBonusMenuTransition.h"
#include "Presentation/LoginBonus/Presenter/LoginBonusTop.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The login bonus's sheets and what opens and fills them.
class LoginBonusMenuInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    using namespace Domain::Menu::LoginBonusMenu::UseCase;
    namespace Presenter = Presentation::LoginBonus::Presenter;
    BindView<Presentation::LoginBonus::View::LoginBonusTopView, ILoginBonusTopRenderer>(container);
    // Services is nested in the presenter and needs its own binding beside it.
    container.Bind<Presenter::LoginBonusTop::Services>();
    container.Bind<Presenter::LoginBonusTop, ILoginBonusTopRendarable>();
    container.Bind<LoginBonusMenuTransition>();
  }
};

}  // namespace

VORLAN_COMPONENT(LoginBonusMenuInstaller);

}  // namespace Vorlan::Installation::Installer
