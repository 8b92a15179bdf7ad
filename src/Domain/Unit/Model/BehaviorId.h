/*
 * Wraps the number of a behaviour tree in its own type, which can be compared, ordered, printed
 * and used as a hash key.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Vorlan::Domain::Unit::Model {

/// Names the behaviour tree that drives an enemy.
struct BehaviorId {
  std::int64_t Value = 0;

  // Zero, the default, and negative numbers mean that there is no tree.
  [[nodiscard]] bool Exists() const { return Value > 0; }
  [[nodiscard]] std::string ToString() const {
    return "BehaviorId { Value = " + std::to_string(Value) + ", Exists = " + (Exists() ? "True" : "False") + " }";
  }
  auto operator<=>(const BehaviorId&) const = default;
};

}  // namespace Vorlan::Domain::Unit::Model

template <>
struct std::hash<Vorlan::Domain::Unit::Model::BehaviorId> {
  // Hashes the one field that equality compares, so equal ids share a hash.
  std::size_t operator()(const Vorlan::Domain::Unit::Model::BehaviorId& id) const noexcept {
    return std::hash<std::int64_t>{}(id.Value);
  }
};
