#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Reactive/Stream.h"

namespace Vorlan::Engine {

struct ByteCounts {
  std::int64_t TotalBytes = 0;
  std::int64_t DownloadedBytes = 0;
  bool IsDone = false;
};

/// What the handles of one operation share. Only the content system writes it.
struct OperationState {
  std::string name;
  bool isDone = false;
  std::exception_ptr exception;
  /// Of each bundle that it waits for.
  std::vector<std::shared_ptr<const ByteCounts>> downloads;
  Subject<> completed;
};

/// Refers to an operation of the content system, which goes on whether or not anyone holds a handle.
class OperationHandle {
 public:
  explicit OperationHandle(std::shared_ptr<OperationState> state) : state_(std::move(state)) {}

  [[nodiscard]] const std::string& DebugName() const { return state_->name; }
  [[nodiscard]] bool IsDone() const { return state_->isDone; }
  [[nodiscard]] bool IsFailed() const { return state_->exception != nullptr; }
  /// Why it failed; null otherwise.
  [[nodiscard]] std::exception_ptr Exception() const { return state_->exception; }
  [[nodiscard]] ByteCounts GetDownloadStatus() const;
  /// From 0 to 1.
  [[nodiscard]] float PercentComplete() const;

  /// One event on success or failure, in the order of subscription; at once when it is done already.
  [[nodiscard]] Stream<> OnCompleted() const;

 private:
  std::shared_ptr<OperationState> state_;
};

/// An operation with a result, which is a default `T` until it has succeeded. Dropping the last copy of a loaded asset
/// releases it.
template <class T>
class Operation : public OperationHandle {
 public:
  Operation(std::shared_ptr<OperationState> state, std::shared_ptr<const T> result)
      : OperationHandle(std::move(state)), result_(std::move(result)) {}

  [[nodiscard]] const T& Result() const { return *result_; }

  /// Gives `callback` the result on completion, also after a failure.
  template <class Callback>
  const Operation& Then(Lifetime& lifetime, Callback callback) const {
    OnCompleted().Subscribe(lifetime, [result = result_, callback = std::move(callback)] { callback(*result); });
    return *this;
  }

 private:
  std::shared_ptr<const T> result_;
};

}  // namespace Vorlan::Engine
