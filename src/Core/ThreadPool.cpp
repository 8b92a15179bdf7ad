#include "Core/ThreadPool.h"

#include <algorithm>
#include <exception>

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
  static const std::size_t processors = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  return std::clamp<std::size_t>(size / std::max<std::size_t>(minimumPart, 1), 1, processors);
}

}  // namespace Vorlan::inline Core
