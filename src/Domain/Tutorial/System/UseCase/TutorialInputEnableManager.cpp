/*
 * Maps input permission onto the module's simulation flag, inverted: simulation on means input is
 * held. The module is looked up on each call, so no pointer to it is kept across scene changes.
 */
#include "Domain/Tutorial/System/UseCase/TutorialInputEnableManager.h"

#include "App/TutorialSystem/TutorialInputModule.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {
App::TutorialSystem::TutorialInputModule* TutorialInputEnableManager::FindModule() const {
  return stage_.FindComponent<App::TutorialSystem::TutorialInputModule>();
}

void TutorialInputEnableManager::EnableInput(bool isEnabled) {
  if (auto* module = FindModule()) module->SetIsSimulation(!isEnabled);
}

bool TutorialInputEnableManager::IsInputEnabled() const {
  const auto* module = FindModule();
  return !module || !module->IsSimulation();
}

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
