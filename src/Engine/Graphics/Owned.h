#pragma once

#include <memory>

namespace Vorlan::Engine {

template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

/// Owns an object of a C library and frees it with `Free`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace Vorlan::Engine
