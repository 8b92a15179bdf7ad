#pragma once

#include <typeinfo>
#include <utility>

namespace Vorlan::inline Core {

[[noreturn]] void FailWithoutAmbient(const std::type_info& type);

/// Base of a platform service that code without a container reaches through `Current`. It is no singleton: the host or a test
/// owns it, and the newest one is current until it is destroyed. They must be destroyed in the reverse order of their making.
template <class T>
class Ambient {
 public:
  Ambient(const Ambient&) = delete;
  Ambient& operator=(const Ambient&) = delete;

  /// Fails if there is none.
  static T& Current() {
    if (!current_) FailWithoutAmbient(typeid(T));
    return static_cast<T&>(*current_);
  }
  static T* TryCurrent() { return static_cast<T*>(current_); }

 protected:
  Ambient() : previous_(std::exchange(current_, this)) {}
  ~Ambient() { current_ = previous_; }

 private:
  static inline Ambient* current_ = nullptr;
  Ambient* previous_;
};

}  // namespace Vorlan::inline Core
