#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Core/Lifetime.h"

/// The untyped machinery behind `Stream`, compiled once. Values travel as pointers that the typed wrappers cast back.
namespace Vorlan::inline Core::Detail {

/// One subscription. It contains its handlers' errors, and frees the handlers as soon as it is disposed and none is running.
class Listener final : public Resource {
 public:
  using ValueHandler = std::function<void(const void*)>;

  Listener(ValueHandler onNext, std::function<void()> onCompleted);

  void Next(const void* value);
  void Complete();

  /// Owns what an operator subscribes to on behalf of this listener.
  Lifetime& Upstream() { return upstream_; }

 private:
  void OnDispose() override;
  void FreeHandlers();

  ValueHandler onNext_;
  std::function<void()> onCompleted_;
  int running_ = 0;
  Lifetime upstream_;
};

class Source {
 public:
  virtual ~Source() = default;
  virtual void Attach(const std::shared_ptr<Listener>& listener) = 0;
};

/// A source that runs a function for each listener.
std::shared_ptr<Source> MakeSource(std::function<void(const std::shared_ptr<Listener>&)> attach);

/// Attaches a new listener, owned by `lifetime`. An absent source stays silent.
Subscription Listen(std::shared_ptr<Source> source, Lifetime& lifetime, Listener::ValueHandler onNext,
                    std::function<void()> onCompleted);

/// A source that publishes to all of its listeners, in the order in which they came.
///
/// An owner may lend it a flag that stays raised while the channel has listeners, so that it can skip publishing without
/// reading the channel: most of a battle's events have nobody listening, and the channel lies apart from its owner in memory.
/// The owner must call `Orphan` before it goes.
class Channel : public Source, public std::enable_shared_from_this<Channel> {
 public:
  Channel() = default;
  explicit Channel(bool& heard) : heard_(&heard) {}

  void Attach(const std::shared_ptr<Listener>& listener) override;
  void Orphan() { heard_ = nullptr; }

  void Publish(const void* value) {
    if (!listeners_.empty()) Deliver(value);
  }
  void Complete();
  void Dispose();

  [[nodiscard]] bool IsOpen() const { return state_ == State::Open; }
  [[nodiscard]] std::size_t ListenerCount() const;

 private:
  enum class State { Open, Completed, Disposed };

  void Deliver(const void* value);
  void Close(State state);
  void ForgetDisposed();

  std::vector<std::shared_ptr<Listener>> listeners_;
  bool* heard_ = nullptr;
  int delivering_ = 0;  ///< While above 0 the list only grows, so that indexes and pointers into it stay good.
  State state_ = State::Open;
};

}  // namespace Vorlan::inline Core::Detail
