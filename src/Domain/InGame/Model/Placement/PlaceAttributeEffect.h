#pragma once

#include "Domain/InGame/Model/Value/PartRate.h"

namespace Vorlan::Domain::InGame::Model {

/// The quest's bonus for an ally that stands on a point of its own attribute.
class IPlaceAttributeEffect {
 public:
  virtual ~IPlaceAttributeEffect() = default;
  [[nodiscard]] virtual PartRate Attack() const = 0;
  [[nodiscard]] virtual PartRate Hp() const = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
