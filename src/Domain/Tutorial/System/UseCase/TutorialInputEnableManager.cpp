#include "Domain/Tutorial/System/UseCase/TutorialInputEnableManager.h"

#include "App/TutorialSystem/TutorialInputModule.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {
namespace {

auto* FindModule() { return Engine::Stage::Current().FindComponent<App::TutorialSystem::TutorialInputModule>(); }

}  // namespace

void TutorialInputEnableManager::EnableInput(bool isEnabled) {
  if (auto* module = FindModule()) module->SetIsSimulation(!isEnabled);
}

bool TutorialInputEnableManager::IsInputEnabled() const {
  const auto* module = FindModule();
  return !module || !module->IsSimulation();
}

}  // namespace Vorlan::Domain::Tutorial::System::UseCase
