#pragma once

#include <string_view>

#include "Domain/Unit/Model/Enemy.h"

namespace Vorlan::Domain::InGame::Model {

/// The kinds of enemy and fort that appear in this battle.
class IEnemyCollection {
 public:
  virtual ~IEnemyCollection() = default;
  /// Null for an id that the battle does not have. The record lives as long as the battle.
  [[nodiscard]] virtual const Unit::Model::Enemy* Get(std::string_view enemyId) const = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
