/*
 * Binds stamina recovery in one call, so that HomeInstaller and other scenes' installers can share
 * the same set of bindings.
 */
#include "Installation/Installer/Home/RecoverStaminaInstaller.h"

#include "Presentation/Home/Presenter/RecoverStamina.h"

namespace Vorlan::Installation::Installer {

void InstallRecoverStamina(Container& container) {
  using namespace Domain::Home::UseCase;
  // Both types are bound under their own names, with no separate implementing class given.
  container.BindEach<IRecoverStamina, IRecoverStaminaDisplayer>();
  container.Bind<Presentation::Home::Presenter::RecoverStamina, IRecoverStaminaRenderable>();
}

}  // namespace Vorlan::Installation::Installer
