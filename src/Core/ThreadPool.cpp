#include "Core/ThreadPool.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::inline Core {

ThreadPool::ThreadPool() : ThreadPool(std::max(2, static_cast<int>(std::thread::hardware_concurrency()) - 2)) {}

void ThreadPool::Run(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  if (std::ssize(threads_) < std::min(++unfinished_, maxThreads_)) {
    threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  changed_.notify_all();
}

void ThreadPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
}

void ThreadPool::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    Contain(std::exchange(job, nullptr));
    lock.lock();
    --unfinished_;
    changed_.notify_all();
  }
}

}  // namespace Vorlan::inline Core
