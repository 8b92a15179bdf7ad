#pragma once

#include <memory>
#include <memory_resource>

#include "Core/Lifetime.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

class UnitArena;

/// What every unit needs of the battle.
struct UnitServices {
  /// The units' statuses are made in the arena's memory.
  UnitServices(const IInGameTime& time, const ISpawnedUnitList& units, IRandomModule& random, UnitArena& arena);

  const IInGameTime& Time;
  const ISpawnedUnitList& Units;
  IRandomModule& Random;
  std::pmr::memory_resource& Memory;
};

/// A unit's values before skills.
struct UnitProfile {
  HP MaxHP;
  DefenseProfile Defense;
  AttackProfile Attack;
  Model::AttackArea AttackArea;
  Model::BlockLevel BlockLevel;
  Model::BlockRange BlockRange;
  Model::Speed Speed;
};

/// What allies, enemies and forts have in common: their statuses, the effects on them and their departure from the field.
/// Disposing one ends its subscriptions and frees nothing, so it may happen inside any of its own calls.
class UnitBody : public virtual ISkillEffectable, public IDisposable {
 public:
  ~UnitBody() override;

  [[nodiscard]] UniqueUnitIndex UnitIndex() const final { return index_; }
  [[nodiscard]] const Model::BodyArea& BodyArea() const final;
  [[nodiscard]] IUnitDamageStatus& DamageStatus() const final;
  [[nodiscard]] Stream<DespawnedReason> OnDespawned() const final { return onDespawned_; }
  [[nodiscard]] bool IsDespawned() const final { return isDespawned_; }
  [[nodiscard]] bool IsDead() const final;

  [[nodiscard]] ISkillStatus& SkillStatus() const final;
  [[nodiscard]] IUpDownStatus& UpDownStatus() const final;
  [[nodiscard]] IBuffDebuffStatus& BuffDebuffStatus() const final;
  [[nodiscard]] ICriticalTargetingEffectStatus& CriticalTargetingEffectStatus() const final;
  [[nodiscard]] IEnchantAttackEffectStatus& EnchantAttackEffectStatus() const final;
  [[nodiscard]] IStatusCondition& StatusCondition() const final;

  void AddStatusEffect(const IOriginalStatusUpDown& effect) final;
  void AddStatusEffectIfNotAffected(const IOriginalStatusUpDown& effect) final;
  void RemoveStatusEffect(const IOriginalStatusUpDown& effect) final;
  void AddBuffDebuff(const IOriginalBuffDebuff& effect) final;
  void AddBuffDebuffIfNotAffected(const IOriginalBuffDebuff& effect) final;
  void RemoveBuffDebuff(const IOriginalBuffDebuff& effect) final;
  void AddCriticalTargetingEffect(const IOriginalCriticalTargetingEffect& effect) final;
  void AddCriticalTargetingEffectIfNotAffected(const IOriginalCriticalTargetingEffect& effect) final;
  void RemoveCriticalTargetingEffect(const IOriginalCriticalTargetingEffect& effect) final;
  void AddEnchantAttackEffect(const IOriginalEnchantAttackEffect& effect) final;
  void AddEnchantAttackEffectIfNotAffected(const IOriginalEnchantAttackEffect& effect) final;
  void RemoveEnchantAttackEffect(const IOriginalEnchantAttackEffect& effect) final;
  void AddStatusCondition(std::shared_ptr<IDisorder> disorder) final;

  void Dispose() override;

 protected:
  struct Statuses;

  explicit UnitBody(UniqueUnitIndex index);

  /// The second step of construction, which needs the subclass's placement and attack events.
  void Assemble(const UnitProfile& profile, const Model::BodyArea& body, const IEndConditionCountDetector& detector,
                const UnitServices& services);
  /// Publishes `OnDespawned` and stops the effects on the unit; only the first call does anything.
  virtual void Leave(DespawnedReason reason);
  /// Ends effects and ailments silently and refuses new ones.
  void StopEffects();

  /// Ends the statuses in the memory that they were made in.
  struct Unmake {
    void operator()(Statuses* statuses) const;
    std::pmr::memory_resource* memory;
  };

  std::unique_ptr<Statuses, Unmake> statuses_;
  Lifetime lifetime_;

 private:
  UniqueUnitIndex index_;
  bool isDespawned_ = false;
  Subject<DespawnedReason> onDespawned_;
};

}  // namespace Vorlan::Domain::InGame::Model
