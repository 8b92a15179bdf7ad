#pragma once

#include "App/Time/IGameTime.h"

namespace Vorlan::Testing {

/// A game clock that moves only when the test sets it.
struct FixedGameTime final : App::Time::IGameTime {
  [[nodiscard]] DateTime Now() const override { return now; }

  DateTime now{2025, 4, 1, 12};
};

/// A device clock that moves only when the test sets it.
struct FixedDeviceClock final : IClock {
  [[nodiscard]] DateTime Now() const override { return now; }
  [[nodiscard]] DateTime UtcNow() const override { return now; }

  DateTime now{2025, 4, 1, 12};
};

}  // namespace Vorlan::Testing
