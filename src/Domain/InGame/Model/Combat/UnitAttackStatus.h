#pragma once

#include <span>
#include <vector>

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Combat/AdditionalAttack.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/Damage.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Value/CoolTime.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Domain::InGame::Model {

class IAttackSkillStatus;
class ICriticalSkillStatus;

/// A unit's chance of a critical hit and its multiplier. Skills scale both, so a base chance of 0 stays 0.
class CriticalStatus {
 public:
  static constexpr PartRate BaseCriticalDamageRate = PartRate::One;

  CriticalStatus(PartRate criticalRate, PartRate criticalDamageRate, const ICriticalSkillStatus& skillStatus)
      : criticalRate_(criticalRate), criticalDamageRate_(criticalDamageRate), skillStatus_(skillStatus) {}

  [[nodiscard]] PartRate GetAffectedCriticalRate() const;
  /// Never below 1.
  [[nodiscard]] PartRate GetAffectedCriticalDamageRate() const;

 private:
  PartRate criticalRate_;
  PartRate criticalDamageRate_;
  const ICriticalSkillStatus& skillStatus_;
};

using AffectedAttackTargetCount = Stat<struct AffectedAttackTargetCountTag, int>;
using DamageTargets = std::span<IDamageable* const>;

/// The attacking side of a unit: its attack values under skills, its cool time, its targets and the phases of an attack.
class IUnitAttackStatus {
 public:
  virtual ~IUnitAttackStatus() = default;
  [[nodiscard]] virtual Model::Attack Attack() const = 0;
  [[nodiscard]] virtual const ReactiveProperty<Model::Attack>& AffectedAttack() const = 0;
  [[nodiscard]] virtual Model::AttackPowerType AttackPowerType() const = 0;
  [[nodiscard]] virtual Model::AttackActionType AttackActionType() const = 0;
  [[nodiscard]] virtual const Model::CriticalStatus& CriticalStatus() const = 0;
  [[nodiscard]] virtual const ReactiveProperty<Model::AttackSpeed>& AttackSpeed() const = 0;
  [[nodiscard]] virtual bool IsCoolTime() const = 0;
  [[nodiscard]] virtual const IAttackSkillStatus& AttackSkillStatus() const = 0;
  /// At least 1.
  [[nodiscard]] virtual Model::AffectedAttackTargetCount AffectedAttackTargetCount() const = 0;
  [[nodiscard]] virtual Model::AttackContinuousCount AttackContinuousCount() const = 0;
  [[nodiscard]] virtual const IAdditionalAttackParameters& AdditionalAttackParameters() const = 0;
  /// The targets chosen at the last start and those struck at the last impact. They may have left the field since.
  [[nodiscard]] virtual DamageTargets AttackTargets() const = 0;
  [[nodiscard]] virtual DamageTargets PrevAttackTargets() const = 0;

  [[nodiscard]] virtual Stream<> OnAttackStart() const = 0;
  [[nodiscard]] virtual Stream<> OnAttackCancel() const = 0;
  /// Every batch that the unit deals: normal attacks, counters and skills.
  [[nodiscard]] virtual Stream<DamageRequests> OnPostAttack() const = 0;

  /// Starts the cool time, and so fails while that is running.
  virtual void AttackStart(DamageTargets targets) = 0;
  virtual void AttackCancel() = 0;
  /// Ends an attack: remembers its targets and advances the class bonuses.
  virtual void PostAttackImpact(DamageTargets targets) = 0;
  virtual void PostAttack(const DamageRequests& damageRequests) = 0;
  virtual void UpdateCoolTime(float deltaTime) = 0;
};

/// A unit's attack values before skills.
struct AttackProfile {
  Model::Attack Attack;
  AttackPowerType PowerType = AttackPowerType::Physical;
  AttackActionType ActionType = AttackActionType::Melee;
  TimeUnit CoolTime;
  AttackTargetCount TargetCount;
  AttackContinuousCount ContinuousCount;
  PartRate CriticalRate;
  PartRate CriticalDamageRate;
  Unit::Model::AdditionalAttacks AdditionalAttacks;
};

/// The attack status that a unit owns. Its cool time runs only as far as the attack systems advance it.
class UnitAttackStatus final : public IUnitAttackStatus {
 public:
  UnitAttackStatus(const AttackProfile& profile, const ISkillStatus& skillStatus);

  [[nodiscard]] Model::Attack Attack() const override { return attack_; }
  [[nodiscard]] const ReactiveProperty<Model::Attack>& AffectedAttack() const override { return affectedAttack_; }
  [[nodiscard]] Model::AttackPowerType AttackPowerType() const override { return powerType_; }
  [[nodiscard]] Model::AttackActionType AttackActionType() const override { return actionType_; }
  [[nodiscard]] const Model::CriticalStatus& CriticalStatus() const override { return critical_; }
  [[nodiscard]] const ReactiveProperty<Model::AttackSpeed>& AttackSpeed() const override { return attackSpeed_; }
  [[nodiscard]] bool IsCoolTime() const override { return coolTime_.IsInCoolTime(); }
  [[nodiscard]] const IAttackSkillStatus& AttackSkillStatus() const override { return skillStatus_; }
  [[nodiscard]] Model::AffectedAttackTargetCount AffectedAttackTargetCount() const override;
  [[nodiscard]] Model::AttackContinuousCount AttackContinuousCount() const override { return continuousCount_; }
  [[nodiscard]] const IAdditionalAttackParameters& AdditionalAttackParameters() const override { return bonuses_; }
  [[nodiscard]] DamageTargets AttackTargets() const override { return attackTargets_; }
  [[nodiscard]] DamageTargets PrevAttackTargets() const override { return prevAttackTargets_; }
  [[nodiscard]] Stream<> OnAttackStart() const override { return onAttackStart_; }
  [[nodiscard]] Stream<> OnAttackCancel() const override { return onAttackCancel_; }
  [[nodiscard]] Stream<DamageRequests> OnPostAttack() const override { return onPostAttack_; }

  void AttackStart(DamageTargets targets) override;
  void AttackCancel() override { onAttackCancel_.OnNext(); }
  void PostAttackImpact(DamageTargets targets) override;
  void PostAttack(const DamageRequests& damageRequests) override { onPostAttack_.OnNext(damageRequests); }
  void UpdateCoolTime(float deltaTime) override { coolTime_ = coolTime_.Progress(deltaTime); }
  void Dispose() { lifetime_.End(); }

 private:
  Model::Attack attack_;
  Model::AttackPowerType powerType_;
  Model::AttackActionType actionType_;
  AttackTargetCount targetCount_;
  Model::AttackContinuousCount continuousCount_;
  CoolTime coolTime_;
  const IAttackSkillStatus& skillStatus_;
  Model::CriticalStatus critical_;
  AdditionalAttackCounters bonuses_;
  ReactiveProperty<Model::Attack> affectedAttack_;
  ReactiveProperty<Model::AttackSpeed> attackSpeed_;
  std::vector<IDamageable*> attackTargets_;
  std::vector<IDamageable*> prevAttackTargets_;
  Subject<> onAttackStart_;
  Subject<> onAttackCancel_;
  Subject<DamageRequests> onPostAttack_;
  Lifetime lifetime_;
};

/// A unit's attack range under skills.
class UnitAttackAreaStatus {
 public:
  UnitAttackAreaStatus(AttackArea base, const IAttackSkillStatus& skillStatus);

  [[nodiscard]] const ReactiveProperty<AttackArea>& AffectedAttackArea() const { return area_; }
  [[nodiscard]] bool IsInRange(const BodyArea& attackerBodyArea, const IDamageable& target) const;
  void Dispose() { lifetime_.End(); }

 private:
  ReactiveProperty<AttackArea> area_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
