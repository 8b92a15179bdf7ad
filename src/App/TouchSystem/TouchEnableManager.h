#pragma once

#include <set>
#include <string>

#include "App/TouchSystem/ITouchEnableManager.h"

namespace Vorlan::App::TouchSystem {

/// Switches the engine's event system by the locks that are held. The project container owns it.
class TouchEnableManager final : public ITouchEnableManager, public ITouchEnableStatus {
 public:
  void Disable(std::string_view lockName) override;
  void Enable(std::string_view lockName) override;
  void Clear() override { locks_.clear(); }
  [[nodiscard]] bool IsEnabled() const override;

 private:
  std::set<std::string> locks_;
};

}  // namespace Vorlan::App::TouchSystem
