#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace Vorlan::inline Core {

/// A source of chance. It is always injected, so that a seed or a script
/// repeats a run exactly.
class IRandom {
 public:
  virtual ~IRandom() = default;

  /// An integer from `min` up to but excluding `maxExclusive`; `min` when that
  /// range is empty.
  virtual int Range(int min, int maxExclusive) = 0;
  /// A float from `min` to `max`, both included.
  virtual float Range(float min, float max) = 0;

  /// A float from 0 to 1, both included.
  float Value() { return Range(0.0f, 1.0f); }

  template <class Items>
  void Shuffle(Items& items) {
    using std::swap;
    for (auto left = static_cast<int>(std::size(items)); left > 1; --left) {
      swap(std::begin(items)[left - 1], std::begin(items)[Range(0, left)]);
    }
  }
};

/// Gives the same numbers for the same seed on every platform. Not for secrets.
class SeededRandom final : public IRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  int Range(int min, int maxExclusive) override;
  float Range(float min, float max) override;

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

/// An unpredictable seed from the system's secure source.
std::uint64_t SecureSeed();

/// A version 4 UUID from the system's secure source, in lower case with
/// hyphens.
std::string NewUuid();

}  // namespace Vorlan::inline Core
