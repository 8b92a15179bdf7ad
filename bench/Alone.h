#pragma once

#include <benchmark/benchmark.h>

#include "Engine/Graphics/Camera.h"

namespace Vorlan::Testing {

/// Whether a benchmark that draws or hit-tests a stage of its own has the process to itself. Cameras, like all that is drawn,
/// are known process-wide, so a game that an earlier benchmark keeps, such as the battle frames' crowd, would be drawn and
/// searched with it and the figure would be that game's. Such a benchmark is skipped with a message instead.
inline bool IsAlone(benchmark::State& state) {
  if (Engine::Camera::All().empty()) return true;
  state.SkipWithError("Another benchmark's game is still in this process: run this one in a process of its own");
  return false;
}

}  // namespace Vorlan::Testing
