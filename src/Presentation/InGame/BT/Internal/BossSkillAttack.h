#pragma once

#include <array>

#include "Core/Math.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Value/PartRate.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"

namespace Vorlan::Presentation::InGame::BehaviourTrees {

/// An enemy's attack status with its attack power scaled, for one scripted hit. Everything else is the enemy's own: streams and
/// operations reach its status.
class BossSkillAttackStatus final : public Battle::IUnitAttackStatus {
 public:
  BossSkillAttackStatus(Battle::IUnitAttackStatus& source, Battle::PartRate damageRate);

  [[nodiscard]] Battle::Attack Attack() const override { return attack_; }
  [[nodiscard]] const ReactiveProperty<Battle::Attack>& AffectedAttack() const override { return source_.AffectedAttack(); }
  [[nodiscard]] Battle::AttackPowerType AttackPowerType() const override { return source_.AttackPowerType(); }
  [[nodiscard]] Battle::AttackActionType AttackActionType() const override { return source_.AttackActionType(); }
  [[nodiscard]] const Battle::CriticalStatus& CriticalStatus() const override { return source_.CriticalStatus(); }
  [[nodiscard]] const ReactiveProperty<Battle::AttackSpeed>& AttackSpeed() const override { return source_.AttackSpeed(); }
  [[nodiscard]] bool IsCoolTime() const override { return source_.IsCoolTime(); }
  [[nodiscard]] const Battle::IAttackSkillStatus& AttackSkillStatus() const override { return source_.AttackSkillStatus(); }
  [[nodiscard]] Battle::AffectedAttackTargetCount AffectedAttackTargetCount() const override {
    return source_.AffectedAttackTargetCount();
  }
  [[nodiscard]] Battle::AttackContinuousCount AttackContinuousCount() const override { return source_.AttackContinuousCount(); }
  [[nodiscard]] const Battle::IAdditionalAttackParameters& AdditionalAttackParameters() const override {
    return source_.AdditionalAttackParameters();
  }
  [[nodiscard]] Battle::DamageTargets AttackTargets() const override { return source_.AttackTargets(); }
  [[nodiscard]] Battle::DamageTargets PrevAttackTargets() const override { return source_.PrevAttackTargets(); }
  [[nodiscard]] Stream<> OnAttackStart() const override { return source_.OnAttackStart(); }
  [[nodiscard]] Stream<> OnAttackCancel() const override { return source_.OnAttackCancel(); }
  [[nodiscard]] Stream<Battle::DamageRequests> OnPostAttack() const override { return source_.OnPostAttack(); }
  void AttackStart(Battle::DamageTargets targets) override { source_.AttackStart(targets); }
  void AttackCancel() override { source_.AttackCancel(); }
  void PostAttackImpact(Battle::DamageTargets targets) override { source_.PostAttackImpact(targets); }
  void PostAttack(const Battle::DamageRequests& damageRequests) override { source_.PostAttack(damageRequests); }
  void UpdateCoolTime(float deltaTime) override { source_.UpdateCoolTime(deltaTime); }

 private:
  Battle::IUnitAttackStatus& source_;
  Battle::Attack attack_;
};

/// The enemy as the attacker of one scripted hit, with its attack scaled by `damageRate` per ten thousand. It is made for the
/// hit and dropped after it, and leaves the enemy's own status alone when it goes. Damage records name the enemy itself.
class BossSkillAttackable final : public Battle::IAttackable {
 public:
  BossSkillAttackable(Battle::IEnemyUnit& source, int damageRate);

  [[nodiscard]] Battle::UniqueUnitIndex AttackerUniqueIndex() const override { return source_.AttackerUniqueIndex(); }
  [[nodiscard]] Battle::AttackerUnitId AttackerUnitId() const override { return source_.AttackerUnitId(); }
  [[nodiscard]] Battle::IUnitAttackStatus& AttackStatus() const override { return status_; }
  [[nodiscard]] Battle::IAttackSubjects& AttackSubjects() const override { return source_.AttackSubjects(); }
  [[nodiscard]] Battle::IAttackable& SourceUnit() override { return source_; }

 private:
  Battle::IEnemyUnit& source_;
  mutable BossSkillAttackStatus status_;
};

/// A turned rectangle in the battle plane, in world units.
struct OBB {
  Vector2 Center;
  std::array<Vector2, 2> Axes;
  Vector2 HalfLengths;

  /// `rotation` in radians.
  OBB(float x, float y, float width, float height, float rotation);
  /// Touching counts as overlapping.
  [[nodiscard]] bool CheckOBBCollision(const OBB& other) const;
};

/// The world point of a view's body centre or muzzle; (0, 0) without a view.
[[nodiscard]] Vector2 GetCenterPointInternal(const Presenter::IHasCenterPoint* holder);
[[nodiscard]] Vector2 GetShootPointInternal(const Presenter::IHasShootPoint* holder);

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
