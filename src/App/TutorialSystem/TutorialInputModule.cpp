#include "App/TutorialSystem/TutorialInputModule.h"

#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::App::TutorialSystem {

VORLAN_COMPONENT(TutorialInputModule);
VORLAN_COMPONENT(TutorialInputModuleIgnore);

bool TutorialInputModule::IsProcessableObject(const Engine::SceneObject* object) const {
  return !isSimulation_ || !object || object->GetComponent<TutorialInputModuleIgnore>();
}

void TutorialInputModule::OnEnable() {
  Engine::EventSystem::Current().AddFilter(WhileActive(),
                                           [this](Engine::SceneObject& object) { return IsProcessableObject(&object); });
}

}  // namespace Vorlan::App::TutorialSystem
