/*
 * Adds to the common unit body the state that only moving, attacking units have, and publishes
 * their animation and rendering events for others to act on. A subclass constructs it with an
 * index and a time scale, then calls `Assemble` before anything reads a status. `Shooting` is a
 * separate layer that can be put over an interface to give it projectile events.
 */
#pragma once

#include "Domain/InGame/Model/Unit/UnitBody.h"

namespace Vorlan::Domain::InGame::Model {

/// What allies and enemies share beyond a fort: a routine, attacks, animations and their time scale.
class UnitBase : public UnitBody, public virtual IBattleUnit {
 public:
  // This and the four status getters below dereference the statuses, so they are valid only after
  // `Assemble`.
  [[nodiscard]] IGameHp& HP() const final;
  [[nodiscard]] IUnitAttackStatus& AttackStatus() const final;
  [[nodiscard]] IUnitAttackAreaStatus& AttackAreaStatus() const final;
  [[nodiscard]] IUnitSpeedStatus& SpeedStatus() const final;
  [[nodiscard]] IUnitBlockStatus& BlockStatus() const final;
  [[nodiscard]] UniqueUnitIndex AttackerUniqueIndex() const final { return UnitIndex(); }
  [[nodiscard]] IAttackSubjects& AttackSubjects() const final { return attackSubjects_; }
  [[nodiscard]] ReactiveProperty<RoutineType>& UnitRoutineType() final { return routine_; }
  [[nodiscard]] ReactiveProperty<float>& TimeScale() final { return timeScale_; }
  [[nodiscard]] bool IsInAttackAnimation() const final { return isInAttackAnimation_; }
  [[nodiscard]] Stream<> OnAttackComplete() const final { return onAttackComplete_; }
  [[nodiscard]] Stream<UniqueUnitIndex> OnRequestInvisibleRenderer() const final { return onRequestInvisible_; }
  [[nodiscard]] Stream<UniqueUnitIndex> OnRequestVisibleRenderer() const final { return onRequestVisible_; }

  void AttackComplete() final;
  // Only publishes the unit's index; the unit keeps no record of whether it is visible.
  void RequestInvisibleRenderer() final { onRequestInvisible_.OnNext(UnitIndex()); }
  void RequestVisibleRenderer() final { onRequestVisible_.OnNext(UnitIndex()); }
  void ChangeTimeScale(float timeScale) final;
  void Dispose() override;

 protected:
  UnitBase(UniqueUnitIndex index, float timeScale) : UnitBody(index), baseTimeScale_(timeScale), timeScale_(timeScale) {}

  // Hides the four-argument version in `UnitBody` and fills in the detector with the unit itself.
  void Assemble(const UnitProfile& profile, const Model::BodyArea& body, const UnitServices& services);

  /// The base scale, or 0 while the unit is on the field, alive and immobile.
  void UpdateTimeScale();

  bool isInAttackAnimation_ = false;
  ReactiveProperty<RoutineType> routine_{RoutineType::None};

 private:
  // The scale last asked for, kept apart from `timeScale_` so that holding the unit at 0 does not
  // lose it.
  float baseTimeScale_;
  ReactiveProperty<float> timeScale_;
  // Mutable because the const getter hands out a reference through which it can be changed.
  mutable Model::AttackSubjects attackSubjects_;
  Subject<> onAttackComplete_;
  Subject<UniqueUnitIndex> onRequestInvisible_;
  Subject<UniqueUnitIndex> onRequestVisible_;
};

/// Implements the `IShooter` in `Face`.
template <class Face>
class Shooting : public Face {
 public:
  [[nodiscard]] Speed ProjectileSpeed() const final { return projectileSpeed_; }
  [[nodiscard]] Stream<Vector2> OnAttackImpact() const final { return onShot_; }
  // Passes the point on to listeners and makes no projectile itself.
  void AttackImpact(Vector2 shotPoint) final { onShot_.OnNext(shotPoint); }

 protected:
  // `Face` is default-constructed, so it needs a default constructor that this class can reach.
  explicit Shooting(Speed projectileSpeed) : projectileSpeed_(projectileSpeed) {}

  Speed projectileSpeed_;
  Subject<Vector2> onShot_;
};

}  // namespace Vorlan::Domain::InGame::Model
