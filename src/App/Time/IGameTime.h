#pragma once

#include "Core/DateTime.h"

namespace Vorlan::App::Time {

/// The game's one notion of the date and time. It follows the server, not the device.
class IGameTime {
 public:
  virtual ~IGameTime() = default;
  [[nodiscard]] virtual DateTime Now() const = 0;
};

}  // namespace Vorlan::App::Time
