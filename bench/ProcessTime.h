#pragma once

#include <ctime>

namespace Vorlan::Testing {

/// The processor time of every thread, the renderer's own included, since the process began. On a busy machine the time that
/// passes says more about the neighbours than about the work; this is what the work would take on one idle core.
inline double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The processor time of the calling thread alone: the game's own share of a frame, without the renderer's threads or the
/// workers that rasterise aside.
inline double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace Vorlan::Testing
