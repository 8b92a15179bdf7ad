#include "Core/Routine.h"

#include "Core/Reactive/ReactiveProperty.h"

namespace Vorlan::inline Core {
namespace Detail {

std::coroutine_handle<> PromiseBase::Return::await_suspend(std::coroutine_handle<>) const noexcept {
  if (promise.caller && !promise.run->IsDisposed()) return promise.caller;
  return std::noop_coroutine();
}

Routine Promise<void>::get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }

Run::Run(std::coroutine_handle<Promise<void>> root, std::function<void()> onFinished)
    : root_(root), onFinished_(std::move(onFinished)) {
  root_.promise().run = this;
}

void Run::Resume(std::coroutine_handle<> coroutine) {
  if (IsDisposed()) return;
  const auto self = shared_from_this();
  isRunning_ = true;
  coroutine.resume();
  isRunning_ = false;
  if (root_.done()) {
    Finish();
  } else if (IsDisposed()) {
    DestroyFrames();
  }
}

void Run::Finish() {
  const std::exception_ptr error = root_.promise().error;
  const auto onFinished = std::exchange(onFinished_, nullptr);
  Dispose();
  DestroyFrames();
  if (error) {
    Contain([&] { std::rethrow_exception(error); });
  } else if (onFinished) {
    Contain(onFinished);
  }
}

void Run::OnDispose() {
  onFinished_ = nullptr;
  if (!isRunning_) DestroyFrames();
}

void Run::DestroyFrames() {
  if (const auto root = std::exchange(root_, nullptr)) root.destroy();
}

}  // namespace Detail

Subscription Start(Lifetime& lifetime, Routine routine, std::function<void()> onFinished) {
  const auto root = std::exchange(routine.coroutine_, nullptr);
  const auto run = std::make_shared<Detail::Run>(root, std::move(onFinished));
  Subscription subscription = lifetime.Own(run);
  run->Resume(root);
  return subscription;
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine WaitWhile(std::function<bool()> condition) {
  while (condition()) co_await NextFrame();
}

Task<bool> Attempt(Routine routine) {
  try {
    co_await routine;
    co_return true;
  } catch (...) {
    Log::CurrentException();
    co_return false;
  }
}

Routine WhenAll(std::vector<Routine> routines) {
  ReactiveProperty<std::size_t> unfinished(routines.size());
  std::exception_ptr error;
  const auto attempt = [](Routine routine, std::exception_ptr& thrown) -> Routine {
    try {
      co_await routine;
    } catch (...) {
      thrown = std::current_exception();
    }
  };

  Lifetime running;
  for (Routine& routine : routines) {
    Start(running, attempt(std::move(routine), error), [&] { unfinished.SetValue(error ? 0 : unfinished.Value() - 1); });
    if (error) break;
  }
  co_await Next(unfinished.Where([](std::size_t count) { return count == 0; }));
  if (error) std::rethrow_exception(error);
}

}  // namespace Vorlan::inline Core
