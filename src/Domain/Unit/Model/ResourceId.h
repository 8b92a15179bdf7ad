#pragma once

#include <cstdint>
#include <functional>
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

template <>
struct std::hash<Vorlan::Domain::Unit::Model::ResourceId> {
  std::size_t operator()(const Vorlan::Domain::Unit::Model::ResourceId& id) const noexcept {
    return std::hash<std::string>{}(id.Value);
  }
};
