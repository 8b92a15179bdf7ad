#pragma once

#include <cstdint>
#include <string>

namespace Vorlan::Domain::Unit::Model {

/// Names the behaviour tree that drives an enemy.
struct BehaviorId {
  std::int64_t Value = 0;

  [[nodiscard]] bool Exists() const { return Value > 0; }
  [[nodiscard]] std::string ToString() const {
    return "BehaviorId { Value = " + std::to_string(Value) + ", Exists = " + (Exists() ? "True" : "False") + " }";
  }
  auto operator<=>(const BehaviorId&) const = default;
};

}  // namespace Vorlan::Domain::Unit::Model
