#pragma once

#include <set>
#include <string>

#include "App/TouchSystem/ITouchEnableManager.h"

namespace Vorlan::Engine {
class EventSystem;
}

namespace Vorlan::App::TouchSystem {

/// Switches the event system that it is handed by the locks that are held. The project container owns it.
class TouchEnableManager final : public ITouchEnableManager, public ITouchEnableStatus {
 public:
  explicit TouchEnableManager(Engine::EventSystem& events) : events_(events) {}

  void Disable(std::string_view lockName) override;
  void Enable(std::string_view lockName) override;
  void Clear() override { locks_.clear(); }
  [[nodiscard]] bool IsEnabled() const override;

 private:
  Engine::EventSystem& events_;
  std::set<std::string> locks_;
};

}  // namespace Vorlan::App::TouchSystem
