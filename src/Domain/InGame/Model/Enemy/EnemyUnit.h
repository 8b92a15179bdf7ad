#pragma once

#include <memory>
#include <string>

#include "Domain/InGame/Model/Unit/UnitContract.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Domain/Unit/Model/Enemy.h"

namespace Vorlan::Domain::InGame::Model {

class IHaveEnemySkill {
 public:
  virtual ~IHaveEnemySkill() = default;
  /// Called once, right after construction.
  virtual void SetSkills(AutoSkills passiveSkills) = 0;
};

/// An enemy on the field.
class IEnemyUnit : public virtual IBattleUnit, public IEnemyDamageable, public IHaveEnemySkill {
 public:
  [[nodiscard]] virtual EnemyIndex Index() const = 0;
  [[nodiscard]] virtual const Model::EnemyOrderId& EnemyOrderId() const = 0;
  [[nodiscard]] virtual const Model::EnemyUnitId& EnemyUnitId() const = 0;
  [[nodiscard]] virtual const Model::ResourceId& ResourceId() const = 0;
  [[nodiscard]] virtual const std::string& UnitName() const = 0;
  [[nodiscard]] virtual const Unit::Model::EnemyDescription& EnemyDescription() const = 0;
  [[nodiscard]] virtual Unit::Model::BehaviorId BehaviorId() const = 0;
  [[nodiscard]] virtual int FirstPointIndex() const = 0;
  [[nodiscard]] virtual Model::AttackActionType AttackActionType() const = 0;
  [[nodiscard]] virtual GroundOrAir MoveType() const = 0;
  /// Marked as a boss by its spawn order, with or without a behaviour tree.
  [[nodiscard]] virtual bool IsBoss() const = 0;
  [[nodiscard]] virtual bool IsCountable() const = 0;
  /// Driven by a behaviour tree.
  [[nodiscard]] bool IsNamed() const { return BehaviorId().Exists(); }
  /// The same unit as what launches its projectiles, or null for an enemy that only strikes.
  [[nodiscard]] virtual IShooter* AsShooter() = 0;

  /// Null until the spawner has set it.
  [[nodiscard]] virtual IEnemyMoveStatus* MoveStatus() const = 0;
  /// Makes the move status along `route`, which must outlive the enemy, at the enemy's affected speed. Called once.
  virtual void SetMoveStatus(const IInGameTime& time, const UnitDirections& route) = 0;
  /// The level that an ally must reach to block this enemy.
  [[nodiscard]] virtual BlockLevel AffectedBlockLevel() const = 0;
  /// On the ground and held by nobody.
  [[nodiscard]] virtual bool IsBlockable() const = 0;

  [[nodiscard]] virtual bool IsInKnockBack() const = 0;
  [[nodiscard]] virtual bool IsInBTKnockBack() const = 0;
  virtual void SetIsInBTKnockBack(bool value) = 0;
  [[nodiscard]] virtual Stream<> OnStartKnockBack() const = 0;
  [[nodiscard]] virtual Stream<> OnCompletedKnockBack() const = 0;
  /// For an enemy with a behaviour tree this only raises `IsInBTKnockBack`; the tree moves it and makes the next two calls.
  virtual void StartKnockBack() = 0;
  virtual void OnStartBTKnockBack() = 0;
  virtual void OnCompletedBTKnockBack() = 0;

  /// Both take the enemy off the field with the hit points that it has.
  virtual void ReachBastion() = 0;
  virtual void Kill() = 0;
};

class IEnemyMelee : public virtual IEnemyUnit {
 public:
  [[nodiscard]] virtual Stream<> OnAttackImpact() const = 0;
  virtual void AttackImpact() = 0;
};

class IEnemyShooter : public virtual IEnemyUnit, public IShooter {};
class IEnemyAir : public virtual IEnemyUnit, public IShooter {};

/// An enemy with a behaviour tree, which can both strike and shoot. Each impact is reached through its own face; `AsShooter`
/// is never null.
class IEnemyBoss : public virtual IEnemyUnit {
 public:
  [[nodiscard]] virtual IEnemyMelee& AsMelee() = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
