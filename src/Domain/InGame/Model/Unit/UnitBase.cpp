/*
 * Connects a unit's statuses to its animation and time scale. `Assemble` creates the statuses
 * through `UnitBody` and then subscribes to them: a change of condition recalculates the time
 * scale, and the start of an attack marks the animation as running until `AttackComplete`.
 */
#include "Domain/InGame/Model/Unit/UnitBase.h"

#include "Domain/InGame/Model/Skill/AutoSkill.h"
#include "Domain/InGame/Model/Unit/UnitStatuses.h"

namespace Vorlan::Domain::InGame::Model {

void UnitBase::Assemble(const UnitProfile& profile, const Model::BodyArea& body, const UnitServices& services) {
  // Must come first, since the subscriptions below reach into `statuses_`, which is null until
  // then. The unit passes itself as the detector of end conditions.
  UnitBody::Assemble(profile, body, *this, services);
  StatusCondition().OnChangedCondition().Subscribe(lifetime_, [this] { UpdateTimeScale(); });
  AttackStatus().OnAttackStart().Subscribe(lifetime_, [this] { isInAttackAnimation_ = true; });
}

IGameHp& UnitBase::HP() const { return statuses_->Hp; }
IUnitAttackStatus& UnitBase::AttackStatus() const { return statuses_->Attack; }
IUnitAttackAreaStatus& UnitBase::AttackAreaStatus() const { return statuses_->AttackArea; }
IUnitSpeedStatus& UnitBase::SpeedStatus() const { return statuses_->Speed; }
IUnitBlockStatus& UnitBase::BlockStatus() const { return statuses_->Block; }

void UnitBase::AttackComplete() {
  // Cleared before publishing, so a listener that starts the next attack does not have its flag
  // wiped.
  isInAttackAnimation_ = false;
  onAttackComplete_.OnNext();
}

void UnitBase::ChangeTimeScale(float timeScale) {
  // Kept even while the unit is held: a change to 2 during a stun shows as 0 and takes effect on
  // recovery.
  baseTimeScale_ = timeScale;
  UpdateTimeScale();
}

void UnitBase::Dispose() {
  for (const auto* skills : {&PassiveSkills(), &ClassSkills(), &GadgetSkills(), &UnisonSkills()}) {
    for (const auto& skill : *skills) skill->Dispose();
  }
  UnitBody::Dispose();
  routine_.Dispose();
  onAttackComplete_.Dispose();
}

void UnitBase::UpdateTimeScale() {
  // A stunned unit must still play its exit.
  const bool isHeld = StatusCondition().IsImmobile().Value() && !IsDead() && !IsDespawned();
  timeScale_.SetValue(isHeld ? 0 : baseTimeScale_);
}

}  // namespace Vorlan::Domain::InGame::Model
