/*
 * Holds what the kinds of enemy have in common: identity from the spawn order, a place on the
 * route, movement, passive skills and knockback state. Most getters read the enemy's own copy of
 * the order. Construction comes first, then SetSkills and SetMoveStatus; until the latter,
 * MoveStatus() is null and an ordinary enemy cannot be knocked back. Each way off the field ends
 * in Leave with its own reason.
 */
#pragma once

#include <optional>

#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Enemy/SpawnOrder.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"
#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Domain/InGame/Model/Unit/UnitBase.h"

namespace Vorlan::Domain::InGame::Model {

/// Everything that one enemy is made from. The spawn point belongs to the battle's routes.
struct EnemySpawn {
  EnemyIndex Index;
  // Both references need to last only through this struct's use; the enemy copies the order.
  const EnemySpawnOrder& Order;
  const UnitDirectionPoint& Point;
};

/// The body of all kinds of enemy. Leaving the field stops its effects, but its damage status still reports the hit that killed
/// it and those that arrive late.
class EnemyUnitBase : public UnitBase, public virtual IEnemyUnit {
 public:
  ~EnemyUnitBase() override;

  // The enemy index doubles as the unit index, so it is recovered from there and not stored twice.
  [[nodiscard]] EnemyIndex Index() const final { return EnemyIndex(UnitIndex().Value()); }
  [[nodiscard]] const Model::EnemyOrderId& EnemyOrderId() const final { return order_.EnemyOrderId; }
  [[nodiscard]] const Model::EnemyUnitId& EnemyUnitId() const final { return order_.EnemyUnitId; }
  [[nodiscard]] const Model::ResourceId& ResourceId() const final { return order_.ResourceId; }
  [[nodiscard]] const std::string& UnitName() const final { return order_.EnemyUnitName; }
  [[nodiscard]] const Unit::Model::EnemyDescription& EnemyDescription() const final { return order_.EnemyDescription; }
  [[nodiscard]] Unit::Model::BehaviorId BehaviorId() const final { return order_.BehaviorId; }
  [[nodiscard]] int FirstPointIndex() const final { return EnemySpawnOrder::FirstPointIndex; }
  [[nodiscard]] Model::AttackActionType AttackActionType() const final { return order_.AttackActionType; }
  [[nodiscard]] GroundOrAir MoveType() const final { return order_.GroundOrAir; }
  [[nodiscard]] IShooter* AsShooter() override { return nullptr; }
  [[nodiscard]] bool IsBoss() const final { return order_.IsBoss; }
  [[nodiscard]] bool IsCountable() const final { return order_.IsCountable(); }
  [[nodiscard]] Model::AttackerUnitId AttackerUnitId() const final { return {EnemyUnitId(), ResourceId()}; }

  [[nodiscard]] IEnemyPlacement& Placement() const final { return placement_; }
  [[nodiscard]] const ReactiveProperty<Model::Position>& Position() const final { return placement_.Position(); }
  // Points into the enemy itself, so it must not be kept beyond the enemy's life.
  [[nodiscard]] IEnemyMoveStatus* MoveStatus() const final { return moveStatus_ ? &*moveStatus_ : nullptr; }
  void SetMoveStatus(const IInGameTime& time, const UnitDirections& route) final;
  [[nodiscard]] BlockLevel AffectedBlockLevel() const final { return BlockStatus().AffectedBlockLevel().Value(); }
  [[nodiscard]] bool IsBlockable() const final;

  [[nodiscard]] const AutoSkills& PassiveSkills() const final { return passiveSkills_; }
  // Enemies have passive skills only; these three lists return a shared empty one.
  [[nodiscard]] const AutoSkills& ClassSkills() const final { return NoSkills; }
  [[nodiscard]] const AutoSkills& GadgetSkills() const final { return NoSkills; }
  [[nodiscard]] const AutoSkills& UnisonSkills() const final { return NoSkills; }
  [[nodiscard]] Stream<> OnExecutedSpecialSkill() const final { return {}; }
  void SetSkills(AutoSkills passiveSkills) final { passiveSkills_ = std::move(passiveSkills); }
  // Fails when called, since an enemy has no active skill that could complete.
  void ActiveSkillComplete() final;

  // Derived from the routine, unlike the behaviour tree's knockback, which has its own flag.
  // StartKnockBack sets one or the other, depending on IsNamed().
  [[nodiscard]] bool IsInKnockBack() const final { return routine_.Value() == RoutineType::KnockBack; }
  [[nodiscard]] bool IsInBTKnockBack() const final { return isInBTKnockBack_; }
  void SetIsInBTKnockBack(bool value) final { isInBTKnockBack_ = value; }
  [[nodiscard]] Stream<> OnStartKnockBack() const final { return onStartKnockBack_; }
  [[nodiscard]] Stream<> OnCompletedKnockBack() const final { return onCompletedKnockBack_; }
  void StartKnockBack() final;
  void OnStartBTKnockBack() final;
  void OnCompletedBTKnockBack() final;

  void ReachBastion() final { Leave(DespawnedReachBastion); }
  // Also runs by itself when the damage status reports death, through the subscription made in the
  // constructor.
  void Kill() final { Leave(DespawnedDead); }

 protected:
  EnemyUnitBase(const EnemySpawn& spawn, const UnitServices& services);

 private:
  // Static, because the getters return references, which must not refer to a temporary.
  static inline const AutoSkills NoSkills;

  void BeginKnockBack();

  // In the unit's own block and ahead of the rest, since the mover reads them for every walking enemy on every tick.
  mutable EnemyPlacement placement_;
  // Mutable, as is the placement, because const getters hand both out for changing.
  mutable std::optional<EnemyMoveStatus> moveStatus_;
  // A copy taken at spawn: later calls of Spawned on the wave's row do not change the remaining
  // count held here.
  EnemySpawnOrder order_;
  AutoSkills passiveSkills_;
  bool isInBTKnockBack_ = false;
  Subject<> onStartKnockBack_;
  Subject<> onCompletedKnockBack_;
};

}  // namespace Vorlan::Domain::InGame::Model
