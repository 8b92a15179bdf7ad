/*
 * Turns the common ally body into concrete kinds by joining it with the interface of each kind.
 * `AllyUnitBase` and the interfaces share one virtual `IAllyUnit`, so the body's overrides also
 * serve calls made through the interface. Each kind passes its attack action type up to the body
 * and closes its own stream before the body is disposed.
 */
#pragma once

#include <memory>
#include <optional>

#include "Domain/InGame/Model/Ally/AllyCharger.h"
#include "Domain/InGame/Model/Ally/AllyUnitBase.h"

namespace Vorlan::Domain::InGame::Model {

/// An ally whose attacks land at the hit frame of its animation.
template <class Face>
class Striker : public AllyUnitBase, public Face {
 public:
  // Healers, tanks and chargers also get the `Melee` action type, since they share this
  // constructor.
  Striker(const AllySpawnOrder& order, const CompleteRelocationNotifier& notifier, const UnitServices& services)
      : AllyUnitBase(order, notifier, services, AttackActionType::Melee) {}

  [[nodiscard]] Stream<MotionNumber> OnAttackImpact() const final { return onImpact_; }
  void AttackImpact(MotionNumber motionNumber) final { onImpact_.OnNext(motionNumber); }
  void Dispose() final {
    onImpact_.Dispose();
    AllyUnitBase::Dispose();
  }

 private:
  Subject<MotionNumber> onImpact_;
};

using Melee = Striker<IAllyMelee>;
using Healer = Striker<IAllyMelee>;
using Tank = Striker<IAllyTank>;

// Differs from the strikers in its action type and in the projectile speed, which is read from the
// order once, at construction.
class Shooter final : public AllyUnitBase, public Shooting<IAllyShooter> {
 public:
  Shooter(const AllySpawnOrder& order, const CompleteRelocationNotifier& notifier, const UnitServices& services)
      : AllyUnitBase(order, notifier, services, AttackActionType::Shoot), Shooting(order.ProjectileSpeed()) {}

  void Dispose() override {
    onShot_.Dispose();
    AllyUnitBase::Dispose();
  }
};

/// A striker that knows its line on the ground routes. On a point that lies on none of them it stays put.
class Charger final : public Striker<IAllyCharger> {
 public:
  Charger(const AllySpawnOrder& order, const CompleteRelocationNotifier& notifier, const UnitServices& services,
          const IUnitDirectionsList& routes);

  [[nodiscard]] IAllyCharger* AsCharger() override { return this; }
  [[nodiscard]] Model::SearchRange SearchRange() const override { return Order().SearchRange(); }
  // The stored pointer is not cleared when the enemy despawns but filtered on each read, so the
  // enemy object must still exist after it has despawned.
  [[nodiscard]] IEnemyDamageable* Target() const override { return target_ && !target_->IsDespawned() ? target_ : nullptr; }
  [[nodiscard]] std::shared_ptr<IChargerMoveStatus> MoveStatus() const override { return moveStatus_; }
  [[nodiscard]] Stream<> OnChangeMoveStatus() const override { return onChangeMoveStatus_; }
  [[nodiscard]] const DirectionLine& CurrentDirectionLine() const override { return line_; }

  void SetTarget(IEnemyDamageable* target) override { target_ = target; }
  void ChangeMoveStatus(std::shared_ptr<IChargerMoveStatus> moveStatus) override;
  void UpdateCurrentDirectionLine(const DirectionLine& line) override { line_ = line; }

 private:
  DirectionLine LineOfPlacement();

  // Must stay declared before `line_`, as must `offRoutePoint_`: `LineOfPlacement` uses both while
  // `line_` is being initialized.
  const IUnitDirectionsList& routes_;
  // Filled when no ground route has the placement's label. As a member it outlives the call that
  // builds the line from it.
  std::optional<UnitDirectionPoint> offRoutePoint_;
  DirectionLine line_;
  IEnemyDamageable* target_ = nullptr;
  std::shared_ptr<IChargerMoveStatus> moveStatus_;
  Subject<> onChangeMoveStatus_;
};

}  // namespace Vorlan::Domain::InGame::Model
