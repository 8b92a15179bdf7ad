#pragma once

#include <optional>

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Route/EnemyMoveRoute.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Domain::InGame::Model {

/// Something that can keep an enemy from walking.
class IMoveCondition {
 public:
  virtual ~IMoveCondition() = default;
  [[nodiscard]] virtual bool IsSatisfied() const { return true; }
};

/// Keeps an enemy standing from the start of its attack until that completes or a knock-back breaks it off.
class MoveConditionCombat final : public IMoveCondition {
 public:
  explicit MoveConditionCombat(const IEnemyUnit& enemy);

  [[nodiscard]] bool IsSatisfied() const override { return isSatisfied_; }

 private:
  bool isSatisfied_ = true;
  Lifetime lifetime_;
};

/// The conditions of one enemy's walk, all of which must hold. They live inside its move status, since the mover asks them of
/// every walking enemy on every tick: each kind has its place here rather than a block of its own on the heap.
class MoveConditions {
 public:
  void AddCombat(const IEnemyUnit& enemy) { combat_.emplace(enemy); }

  [[nodiscard]] bool AreSatisfied() const { return !combat_ || combat_->IsSatisfied(); }

 private:
  std::optional<MoveConditionCombat> combat_;
};

/// Moves one enemy along its route, a step for each call, and publishes what happened. Part of that enemy, beside its placement:
/// the mover reads both for every walking enemy on every tick.
class EnemyMoveStatus {
 public:
  /// World units a battle second.
  static constexpr float KnockBackSpeed = 10;

  /// Fails for a route that cannot be walked. Walks with no conditions until they are added.
  EnemyMoveStatus(const IInGameTime& time, const ReactiveProperty<Speed>& speed, EnemyPlacement& placement,
                  const UnitDirections& route);

  [[nodiscard]] Stream<PositionDiff> OnMove() const { return onMove_; }
  [[nodiscard]] Stream<PositionDiff> OnIdle() const { return onIdle_; }
  [[nodiscard]] Stream<PositionDiff> OnMoveKnockBack() const { return onMoveKnockBack_; }
  /// The end of a normal or stay route. The other kinds have none.
  [[nodiscard]] Stream<> OnComplete() const { return onComplete_; }
  [[nodiscard]] Stream<> OnCompleteKnockBack() const { return onCompleteKnockBack_; }
  [[nodiscard]] const UnitDirections& Directions() const { return route_; }
  /// The ally that holds this enemy, or null.
  [[nodiscard]] IAllyUnit* BlockedUnit() const { return blockedUnit_; }
  [[nodiscard]] bool IsMovable() const { return conditions_.AreSatisfied(); }
  [[nodiscard]] MoveConditions& Conditions() { return conditions_; }

  /// Walks for one tick, or idles while blocked.
  void Update();
  /// Is pushed back for one tick, blocked or not.
  void UpdateKnockBack();
  /// The block ends by itself when that ally leaves the field or its point.
  void SetBlockedUnit(IAllyUnit& ally);
  void RemoveBlockedUnit();

 private:
  // What a step reads comes first.
  const IInGameTime& time_;
  const ReactiveProperty<Speed>& speed_;
  EnemyPlacement& placement_;
  const UnitDirections& route_;
  IAllyUnit* blockedUnit_ = nullptr;
  MoveConditions conditions_;
  Subject<PositionDiff> onMove_;
  Subject<PositionDiff> onIdle_;
  Subject<PositionDiff> onMoveKnockBack_;
  Subject<> onComplete_;
  Subject<> onCompleteKnockBack_;
  Lifetime block_;
};

// The kind of the route is all that tells these apart.
using UnitEnemyMoveNormalStatus = EnemyMoveStatus;
using UnitEnemyMoveLoopStatus = EnemyMoveStatus;
using UnitEnemyMovePingPongStatus = EnemyMoveStatus;

}  // namespace Vorlan::Domain::InGame::Model
