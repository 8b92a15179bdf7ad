#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Core/Reactive/Stream.h"

namespace Vorlan::inline Core {

/// A value that can be watched: a subscriber hears the present value at once, then every change. Hand it out as a
/// `const ReactiveProperty<T>&`. A type without `==` counts as changed on every set.
///
/// The value lives in the property itself and keeps its address for the property's life, so reading it costs no step
/// through the listeners' channel, and neither does setting it while nobody listens.
template <class T>
class ReactiveProperty : public Stream<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T()) {}
  explicit ReactiveProperty(T value) : Stream<T>(std::make_shared<Cell>(value_, heard_)), value_(std::move(value)) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ~ReactiveProperty() {
    Dispose();
    State().Orphan();
  }

  [[nodiscard]] const T& Value() const { return value_; }

  void SetValue(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == value_) return;
    }
    SetValueAndForceNotify(std::move(value));
  }

  void SetValueAndForceNotify(T value) {
    value_ = value;
    if (heard_) State().Publish(&value);
  }

  /// Drops all subscribers without telling them. The value can still be read and set.
  void Dispose() { State().Dispose(); }

  [[nodiscard]] std::size_t SubscriberCount() const { return State().ListenerCount(); }

 private:
  /// The listeners, which a stream copied from the property may keep after the property has gone.
  struct Cell final : Detail::Channel {
    Cell(const T& value, bool& heard) : Channel(heard), value(&value) {}

    /// A channel is closed for good once its property has gone, so the value is read only while it is there.
    void Attach(const std::shared_ptr<Detail::Listener>& listener) override {
      Channel::Attach(listener);
      if (!IsOpen()) return;
      const T present = *value;
      listener->Next(&present);
    }

    const T* value;
  };

  [[nodiscard]] Cell& State() const { return static_cast<Cell&>(this->Origin()); }

  T value_;
  bool heard_ = false;
};

}  // namespace Vorlan::inline Core
