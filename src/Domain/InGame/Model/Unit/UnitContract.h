#pragma once

#include <memory>
#include <vector>

#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Unit/DespawnedReason.h"
#include "Domain/InGame/Model/Value/BattleIds.h"

// The facets through which systems, skills and views address a unit. The battle owns every unit until it ends, so references and
// plain pointers to a unit stay valid after it has left the field.

namespace Vorlan::Domain::InGame::Model {

/// What a unit is doing.
enum class RoutineType { None, Stay, Combat, Movement, Skill, Relocating, KnockBack };

class IHavePosition {
 public:
  virtual ~IHavePosition() = default;
  [[nodiscard]] virtual const ReactiveProperty<Model::Position>& Position() const = 0;
};

/// A unit or fort as the target of a hit.
class IDamageable : public IHavePosition {
 public:
  [[nodiscard]] virtual const Model::BodyArea& BodyArea() const = 0;
  [[nodiscard]] virtual IUnitDamageStatus& DamageStatus() const = 0;
  /// Publishes exactly once, when the unit leaves the field and before its statuses are disposed.
  [[nodiscard]] virtual Stream<DespawnedReason> OnDespawned() const = 0;
  [[nodiscard]] virtual bool IsDespawned() const = 0;
  /// Out of hit points. An enemy that reached the bastion or was removed by `Kill` has despawned but is not dead.
  [[nodiscard]] virtual bool IsDead() const = 0;
  [[nodiscard]] virtual ISkillEffectable& AsSkillEffectable() = 0;
};

class IAllyDamageable : public virtual IDamageable {
 public:
  [[nodiscard]] virtual IAllyPlacement& Placement() const = 0;
};

class IEnemyDamageable : public virtual IDamageable {
 public:
  [[nodiscard]] virtual IEnemyPlacement& Placement() const = 0;
};

/// A unit or fort as the target of a skill. Each effect is a definition, of which the unit keeps its own running copy.
class ISkillEffectable : public virtual IDamageable {
 public:
  [[nodiscard]] virtual UniqueUnitIndex UnitIndex() const = 0;
  [[nodiscard]] virtual ISkillStatus& SkillStatus() const = 0;
  [[nodiscard]] virtual IUpDownStatus& UpDownStatus() const = 0;
  [[nodiscard]] virtual IBuffDebuffStatus& BuffDebuffStatus() const = 0;
  [[nodiscard]] virtual ICriticalTargetingEffectStatus& CriticalTargetingEffectStatus() const = 0;
  [[nodiscard]] virtual IEnchantAttackEffectStatus& EnchantAttackEffectStatus() const = 0;
  [[nodiscard]] virtual IStatusCondition& StatusCondition() const = 0;

  virtual void AddStatusEffect(const IOriginalStatusUpDown& effect) = 0;
  virtual void AddStatusEffectIfNotAffected(const IOriginalStatusUpDown& effect) = 0;
  virtual void RemoveStatusEffect(const IOriginalStatusUpDown& effect) = 0;
  /// Unlike its conditional twin, this one reports an accepted effect on the damage status's `OnBuff`.
  virtual void AddBuffDebuff(const IOriginalBuffDebuff& effect) = 0;
  virtual void AddBuffDebuffIfNotAffected(const IOriginalBuffDebuff& effect) = 0;
  virtual void RemoveBuffDebuff(const IOriginalBuffDebuff& effect) = 0;
  virtual void AddCriticalTargetingEffect(const IOriginalCriticalTargetingEffect& effect) = 0;
  virtual void AddCriticalTargetingEffectIfNotAffected(const IOriginalCriticalTargetingEffect& effect) = 0;
  virtual void RemoveCriticalTargetingEffect(const IOriginalCriticalTargetingEffect& effect) = 0;
  virtual void AddEnchantAttackEffect(const IOriginalEnchantAttackEffect& effect) = 0;
  virtual void AddEnchantAttackEffectIfNotAffected(const IOriginalEnchantAttackEffect& effect) = 0;
  virtual void RemoveEnchantAttackEffect(const IOriginalEnchantAttackEffect& effect) = 0;
  virtual void AddStatusCondition(std::shared_ptr<IDisorder> disorder) = 0;

  [[nodiscard]] ISkillEffectable& AsSkillEffectable() final { return *this; }
};

class INormalAttackObservable {
 public:
  virtual ~INormalAttackObservable() = default;
  /// One event for each hit of a normal attack.
  [[nodiscard]] virtual Stream<> OnNormalAttack() const = 0;
};
using IAttackObservables = INormalAttackObservable;

/// What an end condition that counts its bearer's attacks watches.
class IEndConditionCountDetector : public INormalAttackObservable {};

/// The subjects into which the attack systems report an attacker's hits.
struct AttackSubjects {
  Subject<> NormalAttackSubject;
};
using IAttackSubjects = AttackSubjects;

/// A unit, or a stand-in for one, as the source of a hit.
class IAttackable : public IEndConditionCountDetector {
 public:
  [[nodiscard]] virtual UniqueUnitIndex AttackerUniqueIndex() const = 0;
  [[nodiscard]] virtual Model::AttackerUnitId AttackerUnitId() const = 0;
  [[nodiscard]] virtual IUnitAttackStatus& AttackStatus() const = 0;
  [[nodiscard]] virtual IAttackSubjects& AttackSubjects() const = 0;
  /// The unit behind a stand-in such as a projectile's attacker. It outlives the stand-in, so damage records name it.
  [[nodiscard]] virtual IAttackable& SourceUnit() { return *this; }

  [[nodiscard]] Subject<>& NormalAttackSubject() const { return AttackSubjects().NormalAttackSubject; }
  [[nodiscard]] Stream<> OnNormalAttack() const final { return NormalAttackSubject(); }
};

/// What allies and enemies have beyond a fort: they move, block, attack and animate.
class IUnit {
 public:
  virtual ~IUnit() = default;
  [[nodiscard]] virtual IGameHp& HP() const = 0;
  [[nodiscard]] virtual ReactiveProperty<RoutineType>& UnitRoutineType() = 0;
  [[nodiscard]] virtual IUnitAttackAreaStatus& AttackAreaStatus() const = 0;
  [[nodiscard]] virtual IUnitSpeedStatus& SpeedStatus() const = 0;
  [[nodiscard]] virtual IUnitBlockStatus& BlockStatus() const = 0;
  [[nodiscard]] virtual Stream<> OnAttackComplete() const = 0;
  [[nodiscard]] virtual Stream<UniqueUnitIndex> OnRequestInvisibleRenderer() const = 0;
  [[nodiscard]] virtual Stream<UniqueUnitIndex> OnRequestVisibleRenderer() const = 0;
  /// True while an attack or active-skill animation runs.
  [[nodiscard]] virtual bool IsInAttackAnimation() const = 0;

  /// Called by the unit's view or behaviour tree when the animation ends.
  virtual void AttackComplete() = 0;
  virtual void ActiveSkillComplete() = 0;
  virtual void RequestInvisibleRenderer() = 0;
  virtual void RequestVisibleRenderer() = 0;
};

class ISpecialSkillObserver {
 public:
  virtual ~ISpecialSkillObserver() = default;
  [[nodiscard]] virtual Stream<> OnExecutedSpecialSkill() const = 0;
};

/// What the activation conditions of automatic skills observe.
class IAutoSkillDetector : public IUnit, public IAttackable, public virtual IDamageable, public ISpecialSkillObserver {};

using AutoSkills = std::vector<std::shared_ptr<IAutoSkill>>;

class IHaveAutoSkill : public IAutoSkillDetector {
 public:
  [[nodiscard]] virtual const AutoSkills& PassiveSkills() const = 0;
  [[nodiscard]] virtual const AutoSkills& ClassSkills() const = 0;
  [[nodiscard]] virtual const AutoSkills& GadgetSkills() const = 0;
  [[nodiscard]] virtual const AutoSkills& UnisonSkills() const = 0;
};

class IMotionTimeScale {
 public:
  virtual ~IMotionTimeScale() = default;
  /// The speed of the unit's animations: the base scale, or 0 while the unit is alive and immobile.
  [[nodiscard]] virtual ReactiveProperty<float>& TimeScale() = 0;
  /// Sets the base scale.
  virtual void ChangeTimeScale(float timeScale) = 0;
};

/// Every facet that allies and enemies share.
class IBattleUnit : public IHaveAutoSkill, public virtual ISkillEffectable, public IMotionTimeScale {};

/// A unit of either side that attacks by projectiles.
class IShooter {
 public:
  virtual ~IShooter() = default;
  [[nodiscard]] virtual Speed ProjectileSpeed() const = 0;
  /// The point that the shot leaves from, in world units.
  [[nodiscard]] virtual Stream<Vector2> OnAttackImpact() const = 0;
  virtual void AttackImpact(Vector2 shotPoint) = 0;
};

}  // namespace Vorlan::Domain::InGame::Model
