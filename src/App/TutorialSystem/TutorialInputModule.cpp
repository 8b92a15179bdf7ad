#include "App/TutorialSystem/TutorialInputModule.h"

#include <algorithm>

#include "App/Modal/AbstractModal.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::App::TutorialSystem {

VORLAN_COMPONENT(TutorialInputModule);
VORLAN_COMPONENT(TutorialInputModuleIgnore);
VORLAN_COMPONENT(TutorialInputModuleOverlay);

bool TutorialInputModule::IsProcessableObject(const Engine::SceneObject* object) const {
  if (!isSimulation_ || !object || object->GetComponent<TutorialInputModuleIgnore>()) return true;
  for (const Engine::SceneObject* above = object; above; above = above->Parent()) {
    if (std::ranges::any_of(openBefore_, [above](const auto& open) { return open.Get() == above; })) return true;
  }
  return false;
}

void TutorialInputModule::SetIsSimulation(bool blocks) {
  if (blocks && !isSimulation_) {
    openBefore_.clear();
    const auto& stage = Engine::Stage::Current();
    for (auto* modal : stage.FindComponents<Modal::AbstractModal>()) openBefore_.emplace_back(&modal->Object());
    for (auto* panel : stage.FindComponents<TutorialInputModuleOverlay>()) openBefore_.emplace_back(&panel->Object());
  }
  if (!blocks) openBefore_.clear();
  isSimulation_ = blocks;
}

void TutorialInputModule::OnEnable() {
  Engine::EventSystem::Current().AddFilter(WhileActive(),
                                           [this](Engine::SceneObject& object) { return IsProcessableObject(&object); });
}

}  // namespace Vorlan::App::TutorialSystem
