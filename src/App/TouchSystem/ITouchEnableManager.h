#pragma once

#include <string_view>

namespace Vorlan::App::TouchSystem {

/// Named locks on the screen's input, which is on only while nobody holds one. Taking a name twice takes it once.
class ITouchEnableManager {
 public:
  virtual ~ITouchEnableManager() = default;
  virtual void Disable(std::string_view lockName) = 0;
  virtual void Enable(std::string_view lockName) = 0;
  /// Forgets every lock. Input stays as it is until the next `Enable`.
  virtual void Clear() = 0;
};

class ITouchEnableStatus {
 public:
  virtual ~ITouchEnableStatus() = default;
  [[nodiscard]] virtual bool IsEnabled() const = 0;
};

}  // namespace Vorlan::App::TouchSystem
