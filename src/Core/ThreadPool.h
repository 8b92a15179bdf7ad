#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Vorlan::inline Core {

/// Runs jobs on a few worker threads, which start when they are first needed. A job's exception is logged. Destroying the pool
/// waits for the running jobs and drops the others.
class ThreadPool {
 public:
  /// By default it leaves two processors to the main thread and the display.
  ThreadPool();
  explicit ThreadPool(int maxThreads) : maxThreads_(maxThreads) {}

  void Run(std::function<void()> job);

  /// Blocks until no job is waiting or running.
  void WaitUntilIdle();

 private:
  void Work(const std::stop_token& stop);

  int maxThreads_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> jobs_;
  int unfinished_ = 0;
  std::vector<std::jthread> threads_;
};

}  // namespace Vorlan::inline Core
