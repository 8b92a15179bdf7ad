#pragma once

#include <string_view>

#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"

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

/// Holds the lock `key` from each `started` to the next `ended`, and lets it go when `lifetime` ends: a screen that goes in the
/// middle of a change or an animation, such as the home scene left for the title, must not leave the input off behind it.
template <class Started, class Ended>
void LockBetween(Lifetime& lifetime, const Started& started, const Ended& ended, ITouchEnableManager& touch,
                 std::string_view key) {
  started.Subscribe(lifetime, [&touch, key](const auto&...) { touch.Disable(key); });
  ended.Subscribe(lifetime, [&touch, key](const auto&...) { touch.Enable(key); });
  lifetime.OnEnd([&touch, key] { touch.Enable(key); });
}

class ITouchEnableStatus {
 public:
  virtual ~ITouchEnableStatus() = default;
  [[nodiscard]] virtual bool IsEnabled() const = 0;
};

}  // namespace Vorlan::App::TouchSystem
