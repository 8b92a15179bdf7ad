/*
 * Derives seeded integers and floats from one 64-bit generator, and seeds and UUIDs from OpenSSL's
 * random bytes. The order of seeded draws decides their results.
 */
#include "Core/Random.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Vorlan::inline Core {

// SplitMix64.
std::uint64_t SeededRandom::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int SeededRandom::Range(int min, int maxExclusive) {
  // An empty range returns without drawing, so the sequence stays where it was and the modulo
  // below never divides by zero.
  if (maxExclusive <= min) return min;
  // Widened before subtracting: from -2147483648 to 2147483647 the count is 4294967295, too large
  // for an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float SeededRandom::Range(float min, float max) {
  constexpr double Steps = (1 << 24) - 1;
  // The top 24 bits give 0 to 16777215, so the largest draw makes t exactly 1.
  const double t = static_cast<double>(Next() >> 40) / Steps;
  return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

std::uint64_t SecureSeed() {
  std::uint64_t seed = 0;
  if (RAND_bytes(reinterpret_cast<unsigned char*>(&seed), sizeof seed) != 1) {
    throw std::runtime_error("The system's secure random source is not available");
  }
  return seed;
}

std::string NewUuid() {
  const std::uint64_t high = (SecureSeed() & ~std::uint64_t{0xf000}) | 0x4000;  // Version 4.
  const std::uint64_t low = (SecureSeed() >> 2) | (std::uint64_t{1} << 63);     // The standard variant.
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff, low >> 48,
                     low & 0xffff'ffff'ffff);
}

}  // namespace Vorlan::inline Core
