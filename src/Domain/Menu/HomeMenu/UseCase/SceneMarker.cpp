/*
 * Creates the named object in whichever scene is active at the first call; the flag is set in the
 * same step that tests it.
 */
#include "Domain/Menu/HomeMenu/UseCase/SceneMarker.h"

#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

void SceneMarker::Place() {
  if (!std::exchange(isPlaced_, true)) Engine::SceneObject::Create(name_, stage_.ActiveScene());
}

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
