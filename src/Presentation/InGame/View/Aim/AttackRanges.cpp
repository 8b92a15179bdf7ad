/*
 * Places and scales the circles that show how far a unit's attack or skill reaches. A circle for a
 * unit stores its target and derives position and size from it through `Position` and `Scale`,
 * which the base class reads on every late update. Prefetching puts a circle briefly where it
 * would show, prepares its renderer and then restores its state. The circle for a dragged unit
 * gets position and size from its caller instead.
 */
#include "Presentation/InGame/View/Aim/AttackRanges.h"

#include <utility>

#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(AllyAttackRange);
VORLAN_COMPONENT(AllyActiveSkillRange);
VORLAN_COMPONENT(EnemyAttackRange);
VORLAN_COMPONENT(DraggableUnitAttackRange);

using Service::InGameLayer;

namespace {

/// The diameter of a circle for a range given as a radius in pixels.
float Diameter(const Battle::IUnit& unit) { return 2 * unit.AttackAreaStatus().AffectedAttackArea().Value().Value().UnitNum(); }

// Skills of these types get no circle: their scale becomes 0.
bool HasNoReach(Domain::Skill::Model::TargetType type) {
  using Domain::Skill::Model::TargetType;
  return type == TargetType::Self || type == TargetType::Block || type == TargetType::BlockRandom;
}

}  // namespace

// No target gives the origin, so a circle can be placed before it has one.
Vector3 AttackRangeBase::PositionOf(const Battle::IDamageable* target) {
  if (!target) return {};
  const auto position = target->BodyArea().Position();
  return {position.X(), position.Y(), 0};
}

void AttackRangeBase::Awake() { attackRange_->SetSortingOrder(InGameLayer::AttackRange); }

// Placed again every frame, so the circle follows a moving unit and a range that changes.
void AttackRangeBase::LateUpdate() { Place(); }

void AttackRangeBase::Place() {
  const Vector3 position = Position();
  // The multiplier of each kind of circle shifts it in depth by whole steps: a multiplier of 2
  // adds twice `ZOffset` to z.
  Object().SetPosition({position.x, position.y, position.z + ZOffsetMultiplier() * InGameLayer::Settings::ZOffset});
  Object().SetLocalScale(Scale());
}

// Prepares the renderer at the place and size of the current target, then puts the old transform
// back. A scale of 0 means no circle would show, so there is nothing to prepare.
void AttackRangeBase::Rehearse() {
  if (Scale() <= 0) return;
  const Vector3 position = Object().Position();
  const Vector3 scale = Object().LocalScale();
  Place();
  attackRange_->Prefetch();
  Object().SetPosition(position);
  Object().SetLocalScale(scale);
}

void AllyAttackRange::Show(Battle::IAllyUnit* ally) {
  // The target must be set before `Place`, which reads it, and placing comes before switching on
  // so that the circle does not appear at its old spot.
  target_ = ally;
  Place();
  Object().SetActive(true);
}

void AllyAttackRange::Prefetch(Battle::IAllyUnit& ally) {
  // The hero is swapped in only for the rehearsal, because `Position` and `Scale` read `target_`;
  // the hero shown before is put back afterwards.
  Battle::IAllyUnit* const shown = std::exchange(target_, &ally);
  Rehearse();
  target_ = shown;
}

Vector3 AllyAttackRange::Position() const { return PositionOf(target_); }

// The scale is a diameter: a radius of 1.5 units gives 3. Without a target it is 0.
float AllyAttackRange::Scale() const { return target_ ? Diameter(*target_) : 0; }

void AllyActiveSkillRange::Show(Battle::IAllyUnit* ally) {
  // Ends the subscription to the previous hero's skill, which could otherwise still switch this
  // circle on or off.
  subscriptions_.Clear();
  target_ = ally;
  const Battle::IActiveSkill* skill = ally ? ally->ActiveSkill() : nullptr;
  if (!skill) return Object().SetActive(false);
  Place();
  // From here on the circle is visible only while the skill is ready.
  skill->Enabled().Subscribe(subscriptions_, [this](bool enabled) { Object().SetActive(enabled); });
}

// Drawn for the hero as the menu would draw it; what the circle shows meanwhile, if anything, keeps its own hero.
void AllyActiveSkillRange::Prefetch(Battle::IAllyUnit& ally) {
  Battle::IAllyUnit* const shown = std::exchange(target_, &ally);
  Rehearse();
  target_ = shown;
}

void AllyActiveSkillRange::Hide() {
  // Without this, the skill becoming ready would show the circle again after it was hidden.
  subscriptions_.Clear();
  Object().SetActive(false);
}

Vector3 AllyActiveSkillRange::Position() const { return PositionOf(target_); }

// Gives 0 without a hero or a skill, or when the skill has no reach to draw; otherwise the target
// range times a fixed factor.
float AllyActiveSkillRange::Scale() const {
  const Battle::IActiveSkill* skill = target_ ? target_->ActiveSkill() : nullptr;
  if (!skill || HasNoReach(skill->TargetingType())) return 0;
  return TARGET_RANGE_SCALE_FACTOR * skill->TargetRange().UnitNum();
}

void EnemyAttackRange::Show(Battle::IEnemyUnit* enemy) {
  target_ = enemy;
  Place();
  Object().SetActive(true);
}

Vector3 EnemyAttackRange::Position() const { return PositionOf(target_); }

float EnemyAttackRange::Scale() const { return target_ ? Diameter(*target_) : 0; }

// Replaces the base version to sort this circle with the dragged unit instead of with the other
// ranges.
void DraggableUnitAttackRange::Awake() { attackRange_->SetSortingOrder(InGameLayer::DraggableUnit); }

void DraggableUnitAttackRange::Show(Vector3 position, float scale) {
  Object().SetPosition(position);
  Object().SetLocalScale(scale);
  Object().SetActive(true);
}

// Has no target to swap, so the caller's position and scale are applied directly. The transform is
// saved first and restored last, so a circle in use stays where it was.
void DraggableUnitAttackRange::Prefetch(Vector3 position, float scale, const Engine::Stage* stage) {
  const Vector3 shownAt = Object().Position();
  const Vector3 shownScale = Object().LocalScale();
  Object().SetPosition(position);
  Object().SetLocalScale(scale);
  attackRange_->Prefetch(stage);
  Object().SetPosition(shownAt);
  Object().SetLocalScale(shownScale);
}

}  // namespace Vorlan::Presentation::InGame::View
