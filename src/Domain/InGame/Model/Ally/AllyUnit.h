#pragma once

#include <memory>

#include "Domain/InGame/Model/Combat/MotionNumber.h"
#include "Domain/InGame/Model/Deck/CostPaid.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"

namespace Vorlan::Domain::InGame::Model {

/// The skills of one ally. The special and the active skill may be absent.
struct AllySkills {
  std::shared_ptr<ISpecialSkill> Special;
  std::shared_ptr<IActiveSkill> Active;
  AutoSkills Passive;
  AutoSkills Class;
  AutoSkills Gadget;
  AutoSkills Unison;
};

class IHaveSkill {
 public:
  virtual ~IHaveSkill() = default;
  /// Called once, right after construction.
  virtual void SetSkills(AllySkills skills) = 0;
};

/// A hero on the field.
class IAllyUnit : public virtual IBattleUnit, public IAllyDamageable, public IHaveSkill {
 public:
  [[nodiscard]] virtual InDeckIndex Index() const = 0;
  [[nodiscard]] virtual const AllyUnitId& UnitId() const = 0;
  [[nodiscard]] virtual Model::ClassType ClassType() const = 0;
  [[nodiscard]] virtual const Model::ResourceId& ResourceId() const = 0;
  [[nodiscard]] virtual Model::UnitType UnitType() const = 0;
  [[nodiscard]] virtual Model::UnitAttribute UnitAttribute() const = 0;
  /// Null for a hero without one.
  [[nodiscard]] virtual ISpecialSkill* SpecialSkill() const = 0;
  [[nodiscard]] virtual IActiveSkill* ActiveSkill() const = 0;
  /// The cost that a withdrawal gives back.
  [[nodiscard]] virtual const IPlayerCostRecoverValue& CostRecoverValue() const = 0;
  [[nodiscard]] virtual bool Disposed() const = 0;
  /// The same unit as a charger, or null for the other kinds.
  [[nodiscard]] virtual IAllyCharger* AsCharger() = 0;

  /// The unit died. Like `Withdrawal`, this publishes `OnDespawned` and then disposes the unit.
  virtual void Despawn() = 0;
  virtual void Withdrawal() = 0;
};

/// An ally that strikes or heals at the hit frame of its attack animation, which its view reports.
class IAllyStriker : public virtual IAllyUnit {
 public:
  [[nodiscard]] virtual Stream<MotionNumber> OnAttackImpact() const = 0;
  virtual void AttackImpact(MotionNumber motionNumber) = 0;
};

/// A melee unit or a healer; `UnitType` tells them apart.
class IAllyMelee : public IAllyStriker {};
class IAllyTank : public IAllyStriker {};
class IAllyShooter : public virtual IAllyUnit, public IShooter {};

}  // namespace Vorlan::Domain::InGame::Model
