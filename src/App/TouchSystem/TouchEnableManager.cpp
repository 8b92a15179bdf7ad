/*
 * Keeps input off while the set of lock names has an entry.
 */
#include "App/TouchSystem/TouchEnableManager.h"

#include "Engine/Input/EventSystem.h"

namespace Vorlan::App::TouchSystem {

void TouchEnableManager::Disable(std::string_view lockName) {
  locks_.emplace(lockName);
  events_.SetEnabled(false);
}

void TouchEnableManager::Enable(std::string_view lockName) {
  locks_.erase(std::string(lockName));
  // Runs even if the name was not held, so any `Enable` after `Clear` restores input.
  if (locks_.empty()) events_.SetEnabled(true);
}

bool TouchEnableManager::IsEnabled() const { return events_.Enabled(); }

}  // namespace Vorlan::App::TouchSystem
