#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Core/Lifetime.h"
#include "Core/Reactive/StreamSource.h"

namespace Vorlan::inline Core {

/// The value of an event that carries nothing.
struct Void {
  bool operator==(const Void&) const = default;
};

namespace Detail {

/// Calls a handler with the value, or without it if the handler takes nothing.
template <class Handler, class T>
decltype(auto) Call(Handler& handler, const T& value) {
  if constexpr (std::invocable<Handler&, const T&>) {
    return std::invoke(handler, value);
  } else {
    return handler();
  }
}

}  // namespace Detail

/// The sending end of one subscription to a stream made by `Stream::Create`.
template <class T = Void>
class Emitter {
 public:
  explicit Emitter(std::shared_ptr<Detail::Listener> listener) : listener_(std::move(listener)) {}

  void OnNext(const T& value = T()) const { std::shared_ptr(listener_)->Next(&value); }
  void OnCompleted() const { std::shared_ptr(listener_)->Complete(); }

  /// Ends with the subscription.
  [[nodiscard]] Lifetime& Scope() const { return listener_->Upstream(); }

 private:
  std::shared_ptr<Detail::Listener> listener_;
};

/// The receiving end of a sequence of values; `Stream<>` carries plain events. A cheap value that may outlive its subject.
///
/// Delivery is synchronous, in subscription order and re-entrant. An exception stops only the handler that threw, and is logged.
/// Every handler and predicate may leave out its parameter. A default-constructed stream stays silent.
template <class T = Void>
class Stream {
 public:
  Stream() = default;

  /// A stream that calls `subscribe(Emitter<T>)` anew for each subscriber.
  template <class Subscribe>
  static Stream Create(Subscribe subscribe) {
    return Stream(
        Detail::MakeSource([subscribe = std::move(subscribe)](const auto& listener) { subscribe(Emitter<T>(listener)); }));
  }

  /// Completes at once.
  static Stream Empty() {
    return Create([](const Emitter<T>& out) { out.OnCompleted(); });
  }

  /// Gives `value` and completes, at once.
  static Stream Return(T value = T()) {
    return Create([value = std::move(value)](const Emitter<T>& out) {
      out.OnNext(value);
      out.OnCompleted();
    });
  }

  /// Asks `make` for the stream when someone subscribes.
  static Stream Defer(std::function<Stream()> make) {
    return Create([make = std::move(make)](const Emitter<T>& out) { make().Pipe(out, Forward(out)); });
  }

  /// The values of all `streams`; completes when all have.
  static Stream Merge(std::vector<Stream> streams) {
    if (streams.empty()) return Empty();
    return Create([streams = std::move(streams)](const Emitter<T>& out) {
      const auto open = std::make_shared<std::size_t>(streams.size());
      for (const Stream& stream : streams) {
        stream.Subscribe(out.Scope(), Forward(out), [out, open] {
          if (--*open == 0) out.OnCompleted();
        });
      }
    });
  }

  template <class Handler>
  Subscription Subscribe(Lifetime& lifetime, Handler onNext, std::function<void()> onCompleted = {}) const {
    return Detail::Listen(
        source_, lifetime,
        [onNext = std::move(onNext)](const void* value) mutable { Detail::Call(onNext, *static_cast<const T*>(value)); },
        std::move(onCompleted));
  }

  template <class Predicate>
  [[nodiscard]] Stream Where(Predicate predicate) const {
    return Lift<T>([predicate = std::move(predicate)](const Emitter<T>& out, const T& value) mutable {
      if (Detail::Call(predicate, value)) out.OnNext(value);
    });
  }

  template <class Map>
  [[nodiscard]] auto Select(Map map) const {
    using Result = std::remove_cvref_t<decltype(Detail::Call(map, std::declval<const T&>()))>;
    return Lift<Result>(
        [map = std::move(map)](const Emitter<Result>& out, const T& value) mutable { out.OnNext(Detail::Call(map, value)); });
  }

  /// The same events without their values.
  [[nodiscard]] Stream<> AsEvent() const {
    return Select([] { return Void(); });
  }

  /// The first `count` values, then completion.
  [[nodiscard]] Stream Take(int count) const {
    if (count <= 0) return Empty();
    return Lift<T>([count](const Emitter<T>& out, const T& value) mutable {
      if (count == 0) return;  // The last value's handler published again.
      const bool isLast = --count == 0;
      out.OnNext(value);
      if (isLast) out.OnCompleted();
    });
  }

  [[nodiscard]] Stream First() const { return Take(1); }

  template <class Predicate>
  [[nodiscard]] Stream First(Predicate predicate) const {
    return Where(std::move(predicate)).Take(1);
  }

  /// All but the first `count` values; `Skip(1)` gives only the changes of a property.
  [[nodiscard]] Stream Skip(int count) const {
    return Where([count]() mutable { return count <= 0 || (--count, false); });
  }

  /// Completes at the first value that fails `predicate`.
  template <class Predicate>
  [[nodiscard]] Stream TakeWhile(Predicate predicate) const {
    return Lift<T>([predicate = std::move(predicate)](const Emitter<T>& out, const T& value) mutable {
      Detail::Call(predicate, value) ? out.OnNext(value) : out.OnCompleted();
    });
  }

  /// Completes at the first value of `stop`.
  template <class U>
  [[nodiscard]] Stream TakeUntil(Stream<U> stop) const {
    return Create([source = *this, stop = std::move(stop)](const Emitter<T>& out) {
      stop.Subscribe(out.Scope(), [out] { out.OnCompleted(); });
      source.Pipe(out, Forward(out));
    });
  }

  /// Drops a value that equals the one before it.
  [[nodiscard]] Stream DistinctUntilChanged() const {
    return Where([last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
  }

  [[nodiscard]] Stream Merge(Stream other) const { return Merge(std::vector<Stream>{*this, std::move(other)}); }

 protected:
  explicit Stream(std::shared_ptr<Detail::Source> source) : source_(std::move(source)) {}

  [[nodiscard]] Detail::Source& Origin() const { return *source_; }

 private:
  static auto Forward(const Emitter<T>& out) {
    return [out](const T& value) { out.OnNext(value); };
  }

  /// Subscribes on behalf of `out`, which completes when this does.
  template <class U, class Handler>
  void Pipe(const Emitter<U>& out, Handler onNext) const {
    Subscribe(out.Scope(), std::move(onNext), [out] { out.OnCompleted(); });
  }

  /// An operator that calls `step(out, value)`. Each subscriber gets its own copy of `step`, and so its own state.
  template <class U, class Step>
  Stream<U> Lift(Step step) const {
    return Stream<U>::Create([source = *this, step = std::move(step)](const Emitter<U>& out) {
      source.Pipe(out, [out, step = step](const T& value) mutable { step(out, value); });
    });
  }

  std::shared_ptr<Detail::Source> source_;
};

/// The values of all the given streams, subjects or properties.
template <class T, class... Others>
[[nodiscard]] Stream<T> Merge(const Stream<T>& first, const Others&... others) {
  return Stream<T>::Merge(std::vector<Stream<T>>{first, others...});
}

/// A stream that its owner publishes to. Keep it private and hand it out as a `Stream<T>`. It may be destroyed while it
/// publishes.
template <class T = Void>
class Subject : public Stream<T> {
 public:
  Subject() : Stream<T>(std::make_shared<Detail::Channel>(heard_)) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() {
    Dispose();
    Channel().Orphan();
  }

  /// Takes its own copy, since a handler may destroy the caller's.
  void OnNext(T value = T()) {
    if (heard_) Channel().Publish(&value);
  }

  /// Tells present and future subscribers that nothing more will come.
  void OnCompleted() { Channel().Complete(); }

  /// Drops all subscribers without telling them, and stays silent.
  void Dispose() { Channel().Dispose(); }

  [[nodiscard]] std::size_t SubscriberCount() const { return Channel().ListenerCount(); }

 private:
  [[nodiscard]] Detail::Channel& Channel() const { return static_cast<Detail::Channel&>(this->Origin()); }

  bool heard_ = false;
};

}  // namespace Vorlan::inline Core
