#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace Vorlan::inline Core {

/// How many processors this process may run on: those its affinity allows, which a container or `taskset` may set below the
/// machine's count. Pools size themselves by it, lest more workers than processors take turns with the main thread.
[[nodiscard]] int UsableProcessors();

/// Runs jobs on a few worker threads, which start when they are first needed. A job's exception is logged. Destroying the pool
/// waits for the running jobs and drops the others.
class ThreadPool {
 public:
  using Duration = std::chrono::steady_clock::duration;

  /// By default it leaves two processors to the main thread and the display.
  ThreadPool();
  /// A worker that waits `idleLimit` for a job ends, and gives back what its thread keeps; the next job starts another. The last
  /// to end calls `afterAll` on its way out, unless the pool is being destroyed.
  explicit ThreadPool(int maxThreads, Duration idleLimit = Duration::max(), std::function<void()> afterAll = {})
      : maxThreads_(maxThreads), idleLimit_(idleLimit), afterAll_(std::move(afterAll)) {}

  void Run(std::function<void()> job);
  /// Runs `job` before the jobs that `Run` queued and no worker has begun, and after those that this queued before it: for work
  /// that someone waits for, which should not queue behind work done ahead of need.
  void RunFirst(std::function<void()> job);

  /// Blocks until no job is waiting or running.
  void WaitUntilIdle();

  /// How many workers are running or waiting for a job.
  [[nodiscard]] int Workers();

 private:
  struct Worker {
    std::jthread thread;
    bool ended = false;
  };

  void Queue(std::function<void()> job, bool first);
  void Work(const std::stop_token& stop, Worker& worker);

  int maxThreads_;
  Duration idleLimit_;
  std::function<void()> afterAll_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::function<void()>> jobs_;
  std::deque<std::function<void()>>::difference_type firstJobs_ = 0;  ///< Those at the front of `jobs_` that `RunFirst` queued.
  int unfinished_ = 0;
  int workers_ = 0;
  std::list<Worker> threads_;
};

/// Calls `job` with each index below `count`, on up to `count` threads of its own, the calling thread among them, and returns
/// when all calls have. It never waits on a pool, so a pool's job may use it. The first exception is rethrown.
void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& job);

/// How many parts a task of `size` units is worth cutting into, given that a part should have at least `minimumPart`.
std::size_t ParallelParts(std::size_t size, std::size_t minimumPart);

}  // namespace Vorlan::inline Core
