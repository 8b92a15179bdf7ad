#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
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

/// Where the calling thread's time went, as the system counts it: on a processor, ready to run but waiting for one, how often it
/// slept and how often it was made to give way, and the pages that it had to wait for the disk to bring in. Between two readings,
/// the real time that is neither on a processor nor waiting for one the thread slept, for another thread, the disk or a timer.
struct ThreadTime {
  double runMs = 0;
  double readyMs = 0;
  long sleeps = 0;
  long preempted = 0;
  long faults = 0;

  ThreadTime operator-(const ThreadTime& before) const {
    return {runMs - before.runMs, readyMs - before.readyMs, sleeps - before.sleeps, preempted - before.preempted,
            faults - before.faults};
  }

  /// The waits for a processor are counted as each ends; where the system does not count them, they are none.
  static ThreadTime Now() {
    ThreadTime time{.runMs = ThreadMilliseconds()};
    if (const int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC); file >= 0) {
      char text[96] = {};
      const ssize_t count = read(file, text, sizeof text - 1);
      close(file);
      unsigned long long run = 0;
      unsigned long long ready = 0;
      if (count > 0 && std::sscanf(text, "%llu %llu", &run, &ready) == 2) time.readyMs = static_cast<double>(ready) / 1e6;
    }
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0) {
      time.sleeps = usage.ru_nvcsw;
      time.preempted = usage.ru_nivcsw;
      time.faults = usage.ru_majflt;
    }
    return time;
  }
};

}  // namespace Vorlan::Testing
