/*
 * Gives each home menu a transition driven by the animation helper on its own object, which must
 * therefore have one.
 */
#include "Presentation/Home/View/MenuBase.h"

#include "App/MenuManager/MenuTransition.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::Home::View {

VORLAN_COMPONENT(MenuBase);

void MenuBase::OnAwake() {
  SetTransitionSystem(
      std::make_unique<App::MenuManager::MenuTransition>(Object().Require<ZqLibrary::Utilities::IAnimationHelper>()));
}

}  // namespace Vorlan::Presentation::Home::View
