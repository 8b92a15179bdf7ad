#pragma once

#include <memory>
#include <vector>

#include "Core/Lifetime.h"
#include "Domain/InGame/Model/Unit/UnitBody.h"

namespace Vorlan::Domain::InGame::Model {

/// Owns every unit and fort of a battle until the battle ends, since projectiles, target lists and effects still read those that
/// have left the field.
class UnitArena final : public IDisposable {
 public:
  template <class T>
  T& Adopt(std::unique_ptr<T> unit) {
    T& adopted = *unit;
    units_.push_back(std::move(unit));
    return adopted;
  }

  void Dispose() override {
    for (const auto& unit : units_) unit->Dispose();
  }

 private:
  std::vector<std::unique_ptr<UnitBody>> units_;
};

}  // namespace Vorlan::Domain::InGame::Model
