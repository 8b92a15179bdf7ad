#pragma once

#include <cstdint>
#include <string>

namespace Vorlan::Domain::Unit::Model {

/// The asset id of a unit, an enemy or a fort, from which all its asset paths are formed.
struct ResourceId {
  std::string Value;

  static ResourceId FromNumber(std::int64_t number) { return {std::to_string(number)}; }
  [[nodiscard]] std::string ToString() const { return "ResourceId { Value = " + Value + " }"; }
  auto operator<=>(const ResourceId&) const = default;
};

}  // namespace Vorlan::Domain::Unit::Model
