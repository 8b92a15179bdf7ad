#include "App/Context/Context.h"
#include "Presentation/InGame/View/Input/InGameInputManager.h"

namespace Vorlan::Installation::Installer {

/// Binds the one source of the player's gestures on the field, which is also the battle's switch of them.
class BattleInputInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    using Presentation::InGame::View::InGameInputManager;
    BindView<InGameInputManager, Presentation::InGame::Presenter::IInGameInputManager, Domain::InGame::Model::IInputEnable>(
        container);
  }
};
VORLAN_COMPONENT(BattleInputInstaller);

}  // namespace Vorlan::Installation::Installer
