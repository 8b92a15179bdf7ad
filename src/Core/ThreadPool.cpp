#include "Core/ThreadPool.h"

#include <algorithm>
#include <exception>

#if defined(__linux__)
#include <sched.h>
#endif

#include "Core/Log.h"

namespace Vorlan::inline Core {

int UsableProcessors() {
#if defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0) return CPU_COUNT(&allowed);
#endif
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

ThreadPool::ThreadPool() : ThreadPool(std::max(2, UsableProcessors() - 2)) {}

void ThreadPool::Run(std::function<void()> job) { Queue(std::move(job), false); }

void ThreadPool::RunFirst(std::function<void()> job) { Queue(std::move(job), true); }

void ThreadPool::Queue(std::function<void()> job, bool first) {
  std::list<Worker> ended;
  const std::scoped_lock lock(mutex_);
  if (first) {
    jobs_.insert(jobs_.begin() + firstJobs_++, std::move(job));
  } else {
    jobs_.push_back(std::move(job));
  }
  ++unfinished_;
  // A worker that ended is joined once the lock is let go, which its last steps do not need.
  ended.splice(ended.end(), threads_, threads_.begin(), threads_.end());
  for (auto at = ended.begin(); at != ended.end();) {
    const auto next = std::next(at);
    if (!at->ended) threads_.splice(threads_.end(), ended, at);
    at = next;
  }
  if (workers_ < std::min(unfinished_, maxThreads_)) {
    ++workers_;
    Worker& worker = threads_.emplace_back();
    worker.thread = std::jthread([this, &worker](const std::stop_token& stop) { Work(stop, worker); });
  }
  changed_.notify_all();
}

void ThreadPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

int ThreadPool::Workers() {
  const std::scoped_lock lock(mutex_);
  return workers_;
}

void ThreadPool::Work(const std::stop_token& stop, Worker& worker) {
  std::unique_lock lock(mutex_);
  const auto hasJob = [this] { return !jobs_.empty(); };
  const auto waitForJob = [&] {
    if (idleLimit_ == Duration::max()) return changed_.wait(lock, stop, hasJob);
    return changed_.wait_for(lock, stop, idleLimit_, hasJob);
  };
  while (waitForJob() && !stop.stop_requested()) {
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    firstJobs_ = std::max<decltype(firstJobs_)>(firstJobs_ - 1, 0);
    lock.unlock();
    Contain(std::exchange(job, nullptr));
    lock.lock();
    --unfinished_;
    changed_.notify_all();
  }
  // Not yet ended for `Run`, which would otherwise wait for `afterAll` to join this thread.
  if (--workers_ == 0 && !stop.stop_requested() && afterAll_) {
    lock.unlock();
    Contain(afterAll_);
    lock.lock();
  }
  worker.ended = true;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& job) {
  std::mutex mutex;
  std::exception_ptr failure;
  const auto run = [&](std::size_t index) {
    try {
      job(index);
    } catch (...) {
      const std::scoped_lock lock(mutex);
      if (!failure) failure = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::size_t index = 1; index < count; ++index) helpers.emplace_back(run, index);
    if (count > 0) run(0);
  }
  if (failure) std::rethrow_exception(failure);
}

std::size_t ParallelParts(std::size_t size, std::size_t minimumPart) {
  static const auto processors = static_cast<std::size_t>(std::clamp(UsableProcessors(), 1, 8));
  return std::clamp<std::size_t>(size / std::max<std::size_t>(minimumPart, 1), 1, processors);
}

}  // namespace Vorlan::inline Core
