/*
 * Carries untyped values from a source to its listeners and manages the end of each subscription.
 * Listen ties a new listener to a lifetime and attaches it; a channel then calls its listeners in
 * turn. Handlers may publish, subscribe or dispose during a call, so counters postpone freeing
 * handlers and shrinking the list until the outermost call returns.
 */
#include "Core/Reactive/StreamSource.h"

#include <algorithm>

#include "Core/Log.h"

namespace Vorlan::inline Core::Detail {
namespace {

class FunctionSource final : public Source {
 public:
  explicit FunctionSource(std::function<void(const std::shared_ptr<Listener>&)> attach) : attach_(std::move(attach)) {}

  void Attach(const std::shared_ptr<Listener>& listener) override { attach_(listener); }

 private:
  std::function<void(const std::shared_ptr<Listener>&)> attach_;
};

}  // namespace

Listener::Listener(ValueHandler onNext, std::function<void()> onCompleted)
    : onNext_(std::move(onNext)), onCompleted_(std::move(onCompleted)) {}

void Listener::Next(const void* value) {
  if (IsDisposed()) return;
  ++running_;
  Contain([&] { onNext_(value); });
  // A handler that disposes its own subscription is still executing then, so its function is freed
  // only here, after the last nested call.
  if (--running_ == 0 && IsDisposed()) FreeHandlers();
}

void Listener::Complete() {
  if (IsDisposed()) return;
  // Taken out first, because Dispose may free the handlers; the listener is already disposed when
  // the completion handler runs.
  const auto onCompleted = std::exchange(onCompleted_, nullptr);
  Dispose();
  if (onCompleted) Contain(onCompleted);
}

void Listener::OnDispose() {
  upstream_.End();
  if (running_ == 0) FreeHandlers();
}

void Listener::FreeHandlers() {
  // The members are empty before the locals destroy the handlers, whose captures may run code that
  // comes back to this listener.
  const auto onNext = std::exchange(onNext_, nullptr);
  const auto onCompleted = std::exchange(onCompleted_, nullptr);
}

std::shared_ptr<Source> MakeSource(std::function<void(const std::shared_ptr<Listener>&)> attach) {
  return std::make_shared<FunctionSource>(std::move(attach));
}

Subscription Listen(std::shared_ptr<Source> source, Lifetime& lifetime, Listener::ValueHandler onNext,
                    std::function<void()> onCompleted) {
  if (!source || lifetime.IsEnded()) return {};
  const auto listener = std::make_shared<Listener>(std::move(onNext), std::move(onCompleted));
  // Owned before attaching, since a source may deliver or complete at once, inside Attach.
  Subscription subscription = lifetime.Own(listener);
  source->Attach(listener);
  return subscription;
}

void Channel::Attach(const std::shared_ptr<Listener>& listener) {
  if (state_ == State::Completed) return listener->Complete();
  if (state_ == State::Disposed) return listener->Dispose();
  // Disposed listeners are swept only when the list is full; with 4 live ones left, room for 8 is
  // reserved.
  if (listeners_.size() == listeners_.capacity()) {
    ForgetDisposed();
    listeners_.reserve(2 * listeners_.size());
  }
  listeners_.push_back(listener);
  if (heard_) *heard_ = true;
}

void Channel::Deliver(const void* value) {
  const auto self = shared_from_this();  // A handler may destroy the subject.
  bool sawDisposed = false;
  ++delivering_;
  // The count is fixed at the start, so a listener added by a handler misses this value. Indexes
  // survive the reallocation that adding can cause.
  for (std::size_t i = 0, count = listeners_.size(); i < count && IsOpen(); ++i) {
    Listener& listener = *listeners_[i];
    listener.Next(value);
    sawDisposed |= listener.IsDisposed();
  }
  --delivering_;
  if (sawDisposed) ForgetDisposed();
}

void Channel::Complete() { Close(State::Completed); }

void Channel::Dispose() { Close(State::Disposed); }

void Channel::Close(State state) {
  if (!IsOpen()) return;
  // Set before the loop, so that a handler subscribing meanwhile is turned away in Attach instead
  // of growing the list being walked.
  state_ = state;
  if (listeners_.empty()) return;
  const auto self = shared_from_this();
  ++delivering_;
  for (const auto& listener : listeners_) {
    state == State::Completed ? listener->Complete() : listener->Dispose();
  }
  --delivering_;
  ForgetDisposed();
}

void Channel::ForgetDisposed() {
  if (delivering_ != 0) return;
  std::erase_if(listeners_, [](const auto& listener) { return listener->IsDisposed(); });
  if (heard_ && listeners_.empty()) *heard_ = false;
}

std::size_t Channel::ListenerCount() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(listeners_, [](const auto& listener) { return !listener->IsDisposed(); }));
}

}  // namespace Vorlan::inline Core::Detail
