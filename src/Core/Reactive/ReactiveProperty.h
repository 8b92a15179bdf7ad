#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Core/Reactive/Stream.h"

namespace Vorlan::inline Core {

/// A value that can be watched: a subscriber hears the present value at once, then every change. Hand it out as a
/// `const ReactiveProperty<T>&`. A type without `==` counts as changed on every set.
template <class T>
class ReactiveProperty : public Stream<T> {
 public:
  ReactiveProperty() : ReactiveProperty(T()) {}
  explicit ReactiveProperty(T value) : Stream<T>(std::make_shared<Cell>(std::move(value))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;
  ~ReactiveProperty() { Dispose(); }

  [[nodiscard]] const T& Value() const { return State().value; }

  void SetValue(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == Value()) return;
    }
    SetValueAndForceNotify(std::move(value));
  }

  void SetValueAndForceNotify(T value) {
    State().value = value;
    State().Publish(&value);
  }

  /// Drops all subscribers without telling them. The value can still be read and set.
  void Dispose() { State().Dispose(); }

  [[nodiscard]] std::size_t SubscriberCount() const { return State().ListenerCount(); }

 private:
  struct Cell final : Detail::Channel {
    explicit Cell(T initial) : value(std::move(initial)) {}

    void Attach(const std::shared_ptr<Detail::Listener>& listener) override {
      Channel::Attach(listener);
      const T present = value;
      listener->Next(&present);
    }

    T value;
  };

  [[nodiscard]] Cell& State() const { return static_cast<Cell&>(this->Origin()); }
};

}  // namespace Vorlan::inline Core
