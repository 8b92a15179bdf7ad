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

/// Calls `job` with each index below `count`, on up to `count` threads of its own, the calling thread among them, and returns
/// when all calls have. It never waits on a pool, so a pool's job may use it. The first exception is rethrown.
void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& job);

/// How many parts a task of `size` units is worth cutting into, given that a part should have at least `minimumPart`.
std::size_t ParallelParts(std::size_t size, std::size_t minimumPart);

}  // namespace Vorlan::inline Core
