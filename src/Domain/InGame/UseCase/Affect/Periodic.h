#pragma once

#include <functional>

#include "Domain/InGame/Model/Value/TimeUnit.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

/// Something that happens to a unit at a fixed interval of battle time.
struct Periodic {
  TimeUnit Interval;
  /// While this holds, a beat that is due waits, and all later ones with it.
  std::function<bool()> IsHeld;
  std::function<void()> Beat;

  /// Beats at most once a tick, first an interval from now. A beat that is due when `stop` publishes is still given, held or not.
  Subscription Run(const IInGameTime& time, Stream<> stop, Lifetime& lifetime) &&;
};

}  // namespace Vorlan::Domain::InGame::UseCase
