#pragma once

#include <array>
#include <utility>

#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

/// The attack status of a stand-in: it reads its unit's values as they are at the time of asking and reports its hits to that
/// unit, but takes no part in the unit's attack cycle. A subclass overrides the values in which it differs.
class StandInAttackStatus : public IUnitAttackStatus {
 public:
  explicit StandInAttackStatus(IUnitAttackStatus& source) : source_(source) {}

  [[nodiscard]] Model::Attack Attack() const override { return source_.Attack(); }
  [[nodiscard]] const ReactiveProperty<Model::Attack>& AffectedAttack() const override { return source_.AffectedAttack(); }
  [[nodiscard]] Model::AttackPowerType AttackPowerType() const override { return source_.AttackPowerType(); }
  [[nodiscard]] Model::AttackActionType AttackActionType() const override { return source_.AttackActionType(); }
  [[nodiscard]] const Model::CriticalStatus& CriticalStatus() const override { return source_.CriticalStatus(); }
  [[nodiscard]] const ReactiveProperty<Model::AttackSpeed>& AttackSpeed() const override { return source_.AttackSpeed(); }
  [[nodiscard]] bool IsCoolTime() const override { return source_.IsCoolTime(); }
  [[nodiscard]] const IAttackSkillStatus& AttackSkillStatus() const override { return source_.AttackSkillStatus(); }
  [[nodiscard]] Model::AffectedAttackTargetCount AffectedAttackTargetCount() const override {
    return source_.AffectedAttackTargetCount();
  }
  [[nodiscard]] Model::AttackContinuousCount AttackContinuousCount() const override { return source_.AttackContinuousCount(); }
  [[nodiscard]] const IAdditionalAttackParameters& AdditionalAttackParameters() const override {
    return source_.AdditionalAttackParameters();
  }
  [[nodiscard]] DamageTargets AttackTargets() const override { return source_.AttackTargets(); }
  [[nodiscard]] DamageTargets PrevAttackTargets() const override { return source_.PrevAttackTargets(); }
  [[nodiscard]] Stream<> OnAttackStart() const override { return {}; }
  [[nodiscard]] Stream<> OnAttackCancel() const override { return {}; }
  [[nodiscard]] Stream<DamageRequests> OnPostAttack() const override { return {}; }

  void AttackStart(DamageTargets) override {}
  void AttackCancel() override {}
  void PostAttackImpact(DamageTargets) override {}
  void PostAttack(const DamageRequests& damageRequests) override { source_.PostAttack(damageRequests); }
  void UpdateCoolTime(float) override {}

 private:
  IUnitAttackStatus& source_;
};

/// Attacks in the name of `source`, with a `Status` of its own that is built from the source's and `arguments`.
template <class Status>
class StandInAttacker final : public IAttackable {
 public:
  explicit StandInAttacker(IAttackable& source, auto&&... arguments)
      : source_(source), status_(source.AttackStatus(), std::forward<decltype(arguments)>(arguments)...) {}

  [[nodiscard]] UniqueUnitIndex AttackerUniqueIndex() const override { return source_.AttackerUniqueIndex(); }
  [[nodiscard]] Model::AttackerUnitId AttackerUnitId() const override { return source_.AttackerUnitId(); }
  [[nodiscard]] IUnitAttackStatus& AttackStatus() const override { return status_; }
  [[nodiscard]] IAttackSubjects& AttackSubjects() const override { return source_.AttackSubjects(); }
  [[nodiscard]] IAttackable& SourceUnit() override { return source_.SourceUnit(); }

 private:
  IAttackable& source_;
  mutable Status status_;
};

/// The class bonuses of one attack, kept as they were at the shot.
class ProjectileAdditionalAttackCounters final : public IAdditionalAttackParameters {
 public:
  explicit ProjectileAdditionalAttackCounters(const IAdditionalAttackParameters& source) {
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = source.GetValue(static_cast<AdditionalAttackType>(i));
  }

  [[nodiscard]] PartRate GetValue(AdditionalAttackType type) const override { return values_.at(static_cast<std::size_t>(type)); }
  [[nodiscard]] Stream<> OnIncrement() const override { return Stream<>::Return(); }

 private:
  std::array<PartRate, static_cast<std::size_t>(AdditionalAttackType::IgnoreDefense) + 1> values_;
};

/// A shooter's attack status with the class bonuses of the shot, although the shooter's own move on before the projectile lands.
class ProjectileAttackStatus final : public StandInAttackStatus {
 public:
  explicit ProjectileAttackStatus(IUnitAttackStatus& shooter)
      : StandInAttackStatus(shooter), bonuses_(shooter.AdditionalAttackParameters()) {}

  [[nodiscard]] const IAdditionalAttackParameters& AdditionalAttackParameters() const override { return bonuses_; }

 private:
  ProjectileAdditionalAttackCounters bonuses_;
};

/// The attacker that the projectiles of one attack share.
using ProjectileAttackable = StandInAttacker<ProjectileAttackStatus>;

}  // namespace Vorlan::Domain::InGame::Model
