#pragma once

#include <string>

#include "Domain/InGame/Model/Unit/UnitContract.h"
#include "Domain/Unit/Model/Enemy.h"

namespace Vorlan::Domain::InGame::Model {

/// A static enemy target on a route point. It never attacks, and skill effects and ailments do not touch it.
class IEnemyFort : public IEnemyDamageable, public virtual ISkillEffectable {
 public:
  [[nodiscard]] virtual const Model::EnemyOrderId& EnemyOrderId() const = 0;
  [[nodiscard]] virtual const Model::EnemyUnitId& EnemyUnitId() const = 0;
  [[nodiscard]] virtual const Model::ResourceId& ResourceId() const = 0;
  [[nodiscard]] virtual const std::string& UnitName() const = 0;
  [[nodiscard]] virtual const Unit::Model::EnemyDescription& EnemyDescription() const = 0;
  [[nodiscard]] virtual IGameHp& HP() const = 0;
  [[nodiscard]] Model::BlockLevel BlockLevel() const { return Model::BlockLevel(0); }
  /// All zero; the enemy detail shows it.
  [[nodiscard]] virtual IUnitAttackStatus& AttackStatus() const = 0;
  /// Takes the fort off the field with the hit points that it has.
  virtual void Kill() = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
