#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "Core/FrameLoop.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::ZqLibrary::SequentialExecutor {

/// Gives the highest priority first, and within one priority the oldest item.
template <class T>
class PriorityQueue {
 public:
  void Enqueue(int priority, T item) { items_.emplace(priority, std::move(item)); }
  /// The queue must not be empty.
  T Dequeue() { return std::move(items_.extract(items_.begin()).mapped()); }
  [[nodiscard]] std::size_t Count() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  std::multimap<int, T, std::greater<>> items_;
};

/// One step, which may finish long after it has started.
class IExecution {
 public:
  virtual ~IExecution() = default;
  [[nodiscard]] virtual bool Done() const = 0;
  virtual void Execute() = 0;
};

/// Runs steps that must not overlap on screen, one at a time.
class SequentialExecutor {
 public:
  /// Queues a step; nothing starts before the next `Update`.
  void Register(std::shared_ptr<IExecution> execution, int priority) { executions_.Enqueue(priority, std::move(execution)); }
  /// Starts the next step unless one is still running, or ends the run when there is none.
  void Update();
  /// Calls `Update` every frame of `loop` until the run ends.
  void AutoUpdate(const FrameLoop& loop);
  /// Empties the queue. The running step goes on.
  void CancelAll() { executions_.Clear(); }

  [[nodiscard]] bool Done() const { return !nowExecution_ && executions_.Count() == 0; }
  /// One event, when the present or else the next run ends.
  [[nodiscard]] Stream<> OnCompleted() const { return completed_.First(); }

 private:
  PriorityQueue<std::shared_ptr<IExecution>> executions_;
  std::shared_ptr<IExecution> nowExecution_;
  Subject<> completed_;
  Subscription updates_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::ZqLibrary::SequentialExecutor
