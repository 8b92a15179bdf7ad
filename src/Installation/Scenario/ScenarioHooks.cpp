/*
 * Carries out what a story asks of the game, its error messages and scene changes, and registers
 * the bindings that put these adapters behind the story player's interfaces.
 */
#include "Installation/Scenario/ScenarioHooks.h"

#include "App/Modal/AbstractModal.h"
#include "App/Scenario/AdventureManager.h"
#include "Domain/Modal/Model/ErrorParameters.h"
#include "Installation/ProjectContext.h"

namespace Vorlan::Installation::Scenario {

void ErrorMessage::Show(const std::string& title, const std::string& message) {
  auto* modal = modals_.Open(std::make_shared<Domain::Modal::Model::ErrorMessageParameters>(title, message));
  // Without a modal there will be no close event, so the close is reported at once. A story
  // waiting on OnClose would otherwise hang.
  if (!modal) return closed_.OnNext();
  modal->OnClosed().Subscribe(lifetime_, [this] { closed_.OnNext(); });
}

void SceneTransition::LoadScene(const std::string& sceneName, const std::any& parameter) {
  using namespace App::Scenario::Const;
  using namespace Domain::SceneDTO;
  if (sceneName == HomeSceneName) {
    // Home accepts an empty parameter and then gets a default ToHomeDTO. The battle below has no
    // such default: an empty or wrongly typed parameter makes any_cast throw std::bad_any_cast.
    home_.LoadScene(parameter.has_value() ? std::any_cast<const ToHomeDTO&>(parameter) : ToHomeDTO());
  } else if (sceneName == InGameSceneName) {
    inGame_.LoadScene(std::any_cast<const ToInGameDTO&>(parameter));
  } else if (sceneName == ScenarioSceneName) {
    scenes_.LoadScene(App::Scene::Scenario);
  }
}

void InstallScenario(Container& container) {
  container.Bind<Loading, App::Scenario::ILoading>();
  container.Bind<ErrorMessage, App::Scenario::IErrorMessage>();
  container.Bind<SoundPlayer, App::Scenario::ISoundPlayer>();
  container.Bind<SceneTransition, App::Scenario::ISceneTransition>();
  container.Bind<App::Scenario::AdventureManager, App::Scenario::IAdventureManager>();
}
VORLAN_PROJECT_INSTALLER(InstallScenario);

}  // namespace Vorlan::Installation::Scenario
