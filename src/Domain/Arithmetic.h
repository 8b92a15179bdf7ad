#pragma once

#include <cstdint>

namespace Vorlan::Domain {

// The integers of a unit, a team or a gadget are 32 bits and wrap around, so that an extreme row of master data gives a wrong
// number instead of undefined behaviour.

constexpr int WrappingAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrappingMultiply(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace Vorlan::Domain
