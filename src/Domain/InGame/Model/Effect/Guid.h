#pragma once

#include <atomic>
#include <compare>
#include <cstdint>

namespace Vorlan::Domain::InGame::Model {

/// The identity of an effect's definition, which all its running copies share. Counted rather than drawn, so that making one
/// leaves the battle's random sequence alone.
class Guid {
 public:
  /// The identity of no effect.
  constexpr Guid() = default;

  /// Differs from every other one of this process.
  static Guid New() {
    static std::atomic<std::uint64_t> last = 0;
    return Guid(++last);
  }

  constexpr auto operator<=>(const Guid&) const = default;

 private:
  constexpr explicit Guid(std::uint64_t value) : value_(value) {}

  std::uint64_t value_ = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
