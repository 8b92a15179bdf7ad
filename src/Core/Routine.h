#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::inline Core {

template <class T>
class Task;

/// A coroutine that the frame loop steps and that gives no result.
using Routine = Task<void>;

namespace Detail {

class Run;

struct PromiseBase {
  /// Hands control back to the awaiting coroutine, unless the routine was cancelled meanwhile.
  struct Return : std::suspend_always {
    PromiseBase& promise;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  Return final_suspend() noexcept { return {{}, *this}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  Run* run = nullptr;
  std::coroutine_handle<> caller;
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
  void return_value(T value) { result.emplace(std::move(value)); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  Routine get_return_object();
  void return_void() {}
};

/// One started routine with all that it awaits. Cancelling it while it runs takes effect at its next suspension.
class Run final : public Resource, public std::enable_shared_from_this<Run> {
 public:
  Run(std::coroutine_handle<Promise<void>> root, std::function<void()> onFinished);
  ~Run() override { DestroyFrames(); }

  void Resume(std::coroutine_handle<> coroutine);

 private:
  void OnDispose() override;
  void Finish();
  void DestroyFrames();

  std::coroutine_handle<Promise<void>> root_;
  std::function<void()> onFinished_;
  bool isRunning_ = false;
};

/// Suspends a routine until a stream gives a value.
template <class T>
class [[nodiscard]] StreamAwaiter {
 public:
  explicit StreamAwaiter(Stream<T> stream) : stream_(std::move(stream)) {}

  [[nodiscard]] bool await_ready() const { return false; }

  template <std::derived_from<PromiseBase> Caller>
  bool await_suspend(std::coroutine_handle<Caller> caller) {
    Run& run = *caller.promise().run;
    if (run.IsDisposed()) return true;
    const auto wake = [this, &run, caller] {
      lifetime_.End();
      if (isSuspended_) run.Resume(caller);
    };
    stream_.Subscribe(
        lifetime_,
        [this, wake](const T& value) {
          value_.emplace(value);
          wake();
        },
        wake);
    isSuspended_ = !lifetime_.IsEnded() || run.IsDisposed();
    return isSuspended_;
  }

  T await_resume() {
    if (!value_) Fail("An awaited stream completed without a value.");
    return std::move(*value_);
  }

 private:
  Stream<T> stream_;
  std::optional<T> value_;
  bool isSuspended_ = false;
  Lifetime lifetime_;
};

}  // namespace Detail

/// A coroutine that gives a `T`. It does nothing until it is awaited or given to `Start`, so its parameters should be values.
///
/// Awaiting it runs it at once and passes on its result or exception. Cancelling a routine destroys its locals, so guards are
/// released, and runs none of its remaining statements.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = Detail::Promise<T>;

  explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}
  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  [[nodiscard]] bool await_ready() const { return false; }

  template <std::derived_from<Detail::PromiseBase> Caller>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) {
    promise_type& promise = coroutine_.promise();
    promise.run = caller.promise().run;
    promise.caller = caller;
    if (promise.run->IsDisposed()) return std::noop_coroutine();
    return coroutine_;
  }

  T await_resume() {
    promise_type& promise = coroutine_.promise();
    if (promise.error) std::rethrow_exception(promise.error);
    if constexpr (!std::is_void_v<T>) return std::move(*promise.result);
  }

 private:
  friend Subscription Start(Lifetime&, Routine, std::function<void()>);

  std::coroutine_handle<promise_type> coroutine_;
};

/// Runs `routine` up to its first wait, and on from there until it finishes or `lifetime` ends. An exception ends it and is
/// logged. `onFinished` runs only if it reaches its end.
Subscription Start(Lifetime& lifetime, Routine routine, std::function<void()> onFinished = {});

/// Starts a coroutine lambda and keeps its captures alive while it runs. Pass the lambda itself: never call it first.
template <std::invocable Body>
Subscription Start(Lifetime& lifetime, Body body, std::function<void()> onFinished = {}) {
  return Start(lifetime, [](Body held) -> Routine { co_await held(); }(std::move(body)), std::move(onFinished));
}

/// A cold stream of the routines that `make()` gives: each subscription starts one, which it cancels when it ends, and hears one
/// event and completion when the routine reaches its end. `make` is copied into each run, so its captures last as long as that.
template <std::invocable Make>
[[nodiscard]] Stream<> AsStream(Make make) {
  return Stream<>::Create([make = std::move(make)](const Emitter<>& out) {
    Start(out.Scope(), make, [out] {
      out.OnNext();
      out.OnCompleted();
    });
  });
}

/// Waits for the next value of `stream` and gives it; a property gives its present value at once.
template <class T>
Detail::StreamAwaiter<T> Next(const Stream<T>& stream) {
  return Detail::StreamAwaiter<T>(stream);
}

/// Waits for a callback: `co_await Callback([&](const Emitter<>& done) { fade.Out(done.Scope(), [done] { done.OnNext(); }); })`.
template <class T = Void, class Begin>
Detail::StreamAwaiter<T> Callback(Begin begin) {
  return Next(Stream<T>::Create(std::move(begin)));
}

/// Waits on the current frame loop, for code that has not been handed its loop. Code that has awaits the loop's own streams:
/// `co_await Next(loop_.Timer(0.5F))`, `co_await Next(loop_.Until([this] { return IsReady(); }))`.
inline auto NextFrame() { return Next(FrameLoop::Current().After()); }
inline auto WaitFrames(int count) { return Next(FrameLoop::Current().After(count)); }
inline auto WaitEndOfFrame() { return Next(FrameLoop::Current().OnEndOfFrame()); }
inline auto WaitSeconds(float seconds, TimeMode mode = TimeMode::Scaled) {
  return Next(FrameLoop::Current().Timer(seconds, mode));
}

/// Tests `condition` at once and then once a frame.
Routine WaitUntil(std::function<bool()> condition);
Routine WaitWhile(std::function<bool()> condition);

/// `Contain` for a routine: an exception is logged and goes no further. Gives whether it ran to its end.
Task<bool> Attempt(Routine routine);

/// Starts all `routines` in order and waits for the last to finish. The first exception cancels the others and is passed on.
Routine WhenAll(std::vector<Routine> routines);

}  // namespace Vorlan::inline Core
