#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Vorlan::Engine {

/// What scene objects and components have in common: they can be destroyed while others still point at them.
class Destructible {
 public:
  Destructible(const Destructible&) = delete;
  Destructible& operator=(const Destructible&) = delete;

  [[nodiscard]] bool IsDestroyed() const { return !*alive_; }

 protected:
  Destructible() = default;
  virtual ~Destructible() { MarkDestroyed(); }

  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void FailOnEmptyHandle(const std::type_info& type);

/// A weak pointer to a scene object, a component or an interface of a component. It is empty once its target is
/// destroyed, and using an empty one is an error that stops the running callback.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target_(&target), alive_(OwnerOf(target).alive_) {}
  Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

  [[nodiscard]] T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) FailOnEmptyHandle(typeid(T*));
    return *target_;
  }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  static const Destructible& OwnerOf(const T& target) {
    if constexpr (std::derived_from<T, Destructible>) {
      return target;
    } else {
      return dynamic_cast<const Destructible&>(target);
    }
  }

  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace Vorlan::Engine
