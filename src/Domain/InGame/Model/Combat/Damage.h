#pragma once

#include <string>
#include <vector>

#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Domain/InGame/Model/Effect/EffectCodes.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Unit/GameHp.h"

// The records that carry one attack from its calculation to the target's hit points and on to the views.

namespace Vorlan::Domain::InGame::Model {

enum class DamageType { NormalAttack, ActiveSkillAttack, SpecialSkillAttack, Disorder, BuffDebuff, DamageSkillEffect };

constexpr bool IsCounterable(DamageType type) { return type <= DamageType::SpecialSkillAttack; }
constexpr bool IsHpAbsorbable(DamageType type) { return IsCounterable(type); }

enum class DamageNegationType { None, Avoid, Parry };

constexpr bool IsNegation(DamageNegationType type) { return type != DamageNegationType::None; }
constexpr bool IsAvoid(DamageNegationType type) { return type == DamageNegationType::Avoid; }
constexpr bool IsParry(DamageNegationType type) { return type == DamageNegationType::Parry; }

namespace DamageEffectConstants {
/// Battle seconds between the presentations of two hits of one batch.
inline constexpr float MultiDamageInterval = 0.1f;
}  // namespace DamageEffectConstants

/// One calculated hit.
struct CalculationResult {
  Model::Damage Damage;
  bool IsCritical = false;
};
/// A calculated hit on its way to the target.
using DamageRequest = CalculationResult;

/// What caused a batch of hits.
struct DamageResource {
  /// The attacking unit, never a stand-in for it. Null for ailments and stage gimmicks.
  IAttackable* Attacker = nullptr;
  VfxNames Vfx;
  Model::DamageType DamageType = Model::DamageType::NormalAttack;
  Model::DisorderType DisorderType = Model::DisorderType::None;
  Model::BuffDebuffType BuffDebuffType = Model::BuffDebuffType::None;

  static DamageResource CreateNoAttacker(VfxNames vfx, Model::DamageType type);
  static DamageResource CreateNoAttacker(VfxNames vfx, Model::DisorderType type);
  static DamageResource CreateNoAttacker(VfxNames vfx, Model::BuffDebuffType type);
  static DamageResource Create(IAttackable& attacker, VfxNames vfx, auto kind) {
    return CreateNoAttacker(std::move(vfx), kind).By(attacker);
  }

  [[nodiscard]] bool IsNormalAttackDamage() const { return DamageType == Model::DamageType::NormalAttack; }
  [[nodiscard]] bool IsSpecialSkillAttackDamage() const { return DamageType == Model::DamageType::SpecialSkillAttack; }
  [[nodiscard]] bool IsAttackDamage() const { return IsCounterable(DamageType); }
  [[nodiscard]] bool CanCounterAttack() const { return IsCounterable(DamageType); }
  [[nodiscard]] bool IsDisorderDamage() const { return DamageType == Model::DamageType::Disorder; }
  [[nodiscard]] bool IsBuffDebuffDamage() const { return DamageType == Model::DamageType::BuffDebuff; }

 private:
  DamageResource By(IAttackable& attacker) &&;
};

/// One attack's hits on one target, in hit order.
struct DamageRequests {
  Model::DamageResource DamageResource;
  IUnitDamageStatus* Target;
  std::vector<DamageRequest> Requests;
  /// Tells a kill from a late hit on a corpse.
  bool WasTargetDead;

  static DamageRequests Single(Model::DamageResource resource, IUnitDamageStatus& target, CalculationResult result);
  static DamageRequests Multi(Model::DamageResource resource, IUnitDamageStatus& target, std::vector<DamageRequest> requests);
};

/// One applied hit.
struct DamageResult {
  DamageRequest Request;
  Model::ChangeHPDifference ChangeHPDifference;
  Model::DamageNegationType DamageNegationType = Model::DamageNegationType::None;
  /// The part of the hit that a barrier absorbed.
  float ReductedDamage = 0;

  static DamageResult Create(DamageRequest request, IChangeHPDifference change, float reductedDamage) {
    return {request, change, Model::DamageNegationType::None, reductedDamage};
  }
  static DamageResult CreateNoDamage(DamageRequest request, IChangeHPDifference change) { return {request, change}; }
  static DamageResult CreateDamageNegation(DamageRequest request, IChangeHPDifference change,
                                           Model::DamageNegationType negation) {
    return {request, change, negation};
  }

  /// The number shown for the hit: what it dealt plus what a barrier absorbed.
  [[nodiscard]] std::string DisplayValue() const;
};

/// The outcome of one batch, a result for each request.
struct DamageResults {
  Model::DamageResource DamageResource;
  std::vector<DamageResult> Results;
  /// A special skill finished off a dying boss.
  bool IsSpecialSkillFinisher = false;
};

struct PreDamageAttacker {
  IUnitAttackStatus* AttackStatus;
};

struct PreDamageReceiver {
  IUnitDamageStatus* DamageStatus;
  float Damage;

  [[nodiscard]] bool IsDeadly() const;
};

/// A pending hit, for asking whether it would kill.
struct PreDamageResult {
  PreDamageAttacker Attacker;
  PreDamageReceiver Receiver;
};

}  // namespace Vorlan::Domain::InGame::Model
