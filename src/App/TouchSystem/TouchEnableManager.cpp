#include "App/TouchSystem/TouchEnableManager.h"

#include "Engine/Input/EventSystem.h"

namespace Vorlan::App::TouchSystem {
namespace {

void SwitchInput(bool on) {
  if (auto* events = Engine::EventSystem::TryCurrent()) events->SetEnabled(on);
}

}  // namespace

void TouchEnableManager::Disable(std::string_view lockName) {
  locks_.emplace(lockName);
  SwitchInput(false);
}

void TouchEnableManager::Enable(std::string_view lockName) {
  locks_.erase(std::string(lockName));
  if (locks_.empty()) SwitchInput(true);
}

bool TouchEnableManager::IsEnabled() const {
  const auto* events = Engine::EventSystem::TryCurrent();
  return events && events->Enabled();
}

}  // namespace Vorlan::App::TouchSystem
