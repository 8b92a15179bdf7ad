/*
 * Turns touches on the special-skill button into an immediate shot or an aim, and runs that aim on
 * the field until it is decided or given up. The button follows its hero's skill for readiness and
 * cooldown, and publishes either a start form or a world position. The selector takes such a form
 * in StartAim, once SetUnitData has named the hero, and then listens to the field input while
 * isAiming_ is set. One timer delays a tapped aim, the other holds back field clicks. Reset makes
 * the selector idle but leaves the click lock to its callers.
 */
#include "Presentation/InGame/View/Aim/SpecialSkillAiming.h"

#include "Core/Format.h"
#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Stage.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(SpecialSkillButton);
VORLAN_COMPONENT(SpecialSkillRangeSelector);

namespace {

// An immobile hero's tap opens an aim whatever the target type of the skill, and StopAim refuses
// to decide it while the hero is still immobile. Callers check first that the skill exists.
bool IsRangeSelect(const Battle::IAllyUnit& unit) {
  return unit.SpecialSkill()->TargetType() == Battle::SpecialSkillTargetType::RangeSelect ||
         unit.StatusCondition().IsImmobile().Value();
}

}  // namespace

void SpecialSkillButton::Awake() {
  // Starts as not ready, so that the first state shown is applied in full.
  buttonSprite_->SetRaycastTarget(false);
  enabledView_->SetActive(false);
}

void SpecialSkillButton::SetUnitData(Battle::IAllyUnit& unit) {
  // Cleared first, so that the skill of the hero shown before no longer drives this button.
  unitLifetime_.Clear();
  unit_ = &unit;
  // A press begun on the former hero must not count as a tap for this one.
  isHold_ = false;
  const Battle::ISpecialSkill* skill = unit.SpecialSkill();
  Object().SetActive(skill != nullptr);
  if (!skill) return;
  costText_->SetText(Format("{0}", skill->CostPoint().Value()));
  skill->Enabled().Subscribe(unitLifetime_, [this](bool enabled) { ChangeEnabled(enabled); });
  skill->CoolTime().Subscribe(unitLifetime_, [this](const Battle::CoolTime& coolTime) { UpdateCoolTime(coolTime); });
}

void SpecialSkillButton::ChangeEnabled(bool enable) {
  // The raycast flag doubles as the stored state, so a repeated value changes nothing.
  if (enable == buttonSprite_->IsRaycastTarget()) return;
  buttonSprite_->SetRaycastTarget(enable);
  enabledView_->SetActive(enable);
  RefreshFill();
}

void SpecialSkillButton::UpdateCoolTime(const Battle::CoolTime& coolTime) {
  coolTimeView_->SetActive(coolTime.IsInCoolTime());
  coolTimeText_->SetText(Format("{0:F0}", coolTime.RemainingSeconds()));
  costText_->SetColor(coolTime.IsInCoolTime() ? *inCoolTimeCostColor_ : *notCoolTimeCostColor_);
  RefreshFill();
}

// Reads the skill's present state, since a change of readiness and a change of cooldown both lead
// here. Ready gives 0, cooling gives 1 minus the normalized time, and neither gives 1: a
// Normalize() of 0.25 yields a fill of 0.75.
void SpecialSkillButton::RefreshFill() {
  const Battle::ISpecialSkill* skill = unit_ ? unit_->SpecialSkill() : nullptr;
  if (!skill) return;
  const Battle::CoolTime& coolTime = skill->CoolTime().Value();
  float fill = 1;
  if (skill->Enabled().Value()) {
    fill = 0;
  } else if (coolTime.IsInCoolTime()) {
    fill = 1 - coolTime.Normalize();
  }
  coolTimeFill_->SetFillAmount(fill);
}

// A second touch anywhere makes even finger 0 fail, while a touch count of 0 passes.
bool SpecialSkillButton::IsSinglePointer(const Engine::PointerEvent& event) const {
  return event.finger == 0 && GetStage().Events().GetInput().Touches().size() <= 1;
}

void SpecialSkillButton::OnPointerDown(const Engine::PointerEvent& event) {
  if (!IsSinglePointer(event)) return;
  pointerDownPosition_ = event.position;
  isHold_ = true;
}

void SpecialSkillButton::OnDrag(const Engine::PointerEvent& event) {
  if (IsFunctionClose_DraggingStart() || !IsSinglePointer(event) || !isHold_) return;
  // Measured in screen pixels from the press, not from the last event: from (100, 100) to (115,
  // 120) is exactly 25, which starts an aim.
  if (Distance(event.position, pointerDownPosition_) >= SpecialSkillRangeSelectRequestForm::Threshold) {
    // Dropped before the form goes out, so that the release ending this drag is not taken for a
    // tap.
    isHold_ = false;
    onStartAiming_.OnNext(SpecialSkillRangeSelectRequestForm::CreateDragStart(event.position));
  }
}

void SpecialSkillButton::OnPointerUp(const Engine::PointerEvent& event) {
  if (!isHold_) return;
  isHold_ = false;
  // A long move can get here when OnDrag started no aim, as in a tutorial; its release does
  // nothing.
  if (Distance(event.position, pointerDownPosition_) >= SpecialSkillRangeSelectRequestForm::Threshold) return;
  if (!unit_ || unit_->Disposed() || !unit_->SpecialSkill()) return;
  if (IsRangeSelect(*unit_)) {
    onStartAiming_.OnNext(SpecialSkillRangeSelectRequestForm::CreateTapStart(event.position));
  } else {
    onDecideAim_.OnNext(unit_->BodyArea().Position().ToVector3());
  }
}

void SpecialSkillRangeSelector::Construct(const Presenter::IInGameInputManager& input,
                                          const Domain::InGame::UseCase::IInGameStatusController& status,
                                          const Battle::IInGameTutorialState& tutorialState) {
  tutorialState_ = &tutorialState;
  // Tested at each event, so the subscriptions are made once and serve all later aims. If a
  // release arrives both as an end of drag and as a pointer up, the one that ends the aim makes
  // this filter drop the other.
  const auto whileAiming = [this](const Engine::PointerEvent&) { return isAiming_; };
  input.OnUpdateAsObservable().Where(whileAiming).Subscribe(lifetime_, [this](const auto& event) { OnDrag(event); });
  input.OnEndDragAsObservable().Where(whileAiming).Subscribe(lifetime_, [this](const auto& event) { StopAim(event); });
  input.OnPointerDownAsObservable().Where(whileAiming).Subscribe(lifetime_, [this](const auto& event) { OnPointerDown(event); });
  input.OnPointerUpAsObservable().Where(whileAiming).Subscribe(lifetime_, [this](const auto& event) { StopAim(event); });
  status.Mode().Subscribe(lifetime_, [this](Battle::InGameMode mode) {
    // isAimEnable_ is set only during an aim and cleared by Reset, so a pause with no aim running
    // sends no cancel.
    if ((mode == Battle::InGameMode::Pause || mode == Battle::InGameMode::End) && isAimEnable_) OnPaused();
  });
  for (Engine::SpriteRenderer* sprite : {&*selectRangeSprite_, &*attackRangeSprite_, &*attackArrow_}) {
    sprite->SetSortingOrder(Service::InGameLayer::SpecialSkillRange);
  }
  Reset();
}

void SpecialSkillRangeSelector::Update() {
  const float dt = Loop().UnscaledDeltaTime();
  if (isAiming_) activationTimer_.Update(dt);
  if (isDisablation_ && !disablationTimer_.IsDisabled()) disablationTimer_.Update(dt);
}

void SpecialSkillRangeSelector::StartDisablationTimer() {
  isDisablation_ = true;
  disablationTimer_.Reset();
}

void SpecialSkillRangeSelector::SetUnitData(Battle::IAllyUnit& unit) {
  // Another hero chosen before may still be on the field: only this one's departure ends the aim.
  unitLifetime_.Clear();
  unit_ = &unit;
  unit.OnDespawned().Subscribe(unitLifetime_, [this] {
    // Tells a hero's departure apart from an aim that was given up, which sends IsDead as false.
    if (isAiming_) onCancelAim_.OnNext({.IsDead = true});
    Reset();
    unitLifetime_.Clear();
    unit_ = nullptr;
  });
}

float SpecialSkillRangeSelector::SelectRadius() const {
  const Battle::ISpecialSkill* skill = unit_ ? unit_->SpecialSkill() : nullptr;
  return skill ? skill->SelectRange().UnitNum() : 0;
}

Vector2 SpecialSkillRangeSelector::UnitPosition() const { return unit_ ? unit_->BodyArea().Position().ToVector2() : Vector2{}; }

bool SpecialSkillRangeSelector::IsImmobile() const {
  return unit_ && !unit_->Disposed() && unit_->StatusCondition().IsImmobile().Value();
}

void SpecialSkillRangeSelector::StartAim(const SpecialSkillRangeSelectRequestForm& form) {
  const Battle::ISpecialSkill* skill = unit_ ? unit_->SpecialSkill() : nullptr;
  if (!skill) return;
  // A dragging finger is already down, so its aim is live at once; a tapped one waits half a
  // second and then needs a new press.
  if (form.IsDragStart()) {
    activationTimer_.Complete();
  } else {
    activationTimer_.Reset();
  }
  isPointerDown_ = form.IsDragStart();
  // Held at 0 with isDisablation_ off, this timer does not advance, so IsDisabled stays false
  // during the aim unless SetForceDisabled ends the lock.
  disablationTimer_.Reset();
  isDisablation_ = false;
  isAimEnable_ = false;
  isAiming_ = true;
  const float reach = SelectRadius();
  selectRangeSprite_->Object().SetPosition(Vector3::From(UnitPosition()));
  attackRangeSprite_->Object().SetPosition(GetClosestPosition(Engine::Camera::MainScreenToWorld(form.SelectStartScreenPos())));
  selectRangeSprite_->Object().SetLocalScale(2 * reach);
  selectRangeSprite_->Object().SetActive(true);
  ShowAttackRange(form.IsDragStart());
  // Drops the subscription of an earlier aim, which could otherwise go on resizing the circle for
  // another skill.
  attackRangeUpdate_.Clear();
  skill->AffectedAttackRange().Subscribe(
      attackRangeUpdate_, [this](Battle::Pixel radius) { attackRangeSprite_->Object().SetLocalScale(2 * radius.UnitNum()); });
}

// Around the hero, the reach and the circle that the skill would hit, with its arrow, at their sizes; where each stands meanwhile
// is left as it was.
void SpecialSkillRangeSelector::Prefetch(const Battle::IAllyUnit& ally) {
  const Battle::ISpecialSkill* skill = ally.SpecialSkill();
  if (!skill) return;
  const Vector3 at = Vector3::From(ally.BodyArea().Position().ToVector2());
  const auto rehearse = [&at](Engine::SpriteRenderer& circle, float diameter) {
    if (diameter <= 0) return;
    Engine::SceneObject& object = circle.Object();
    const Vector3 position = object.Position();
    const Vector3 scale = object.LocalScale();
    object.SetPosition(at);
    object.SetLocalScale(diameter);
    // Inactive renderers are included because Reset leaves these circles switched off.
    for (Engine::Renderer* renderer : object.GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
      renderer->Prefetch();
    object.SetPosition(position);
    object.SetLocalScale(scale);
  };
  rehearse(*selectRangeSprite_, 2 * skill->SelectRange().UnitNum());
  rehearse(*attackRangeSprite_, 2 * skill->AffectedAttackRange().Value().UnitNum());
}

// Clamps a point to the circle of reach around the hero. With the hero at (1, 2) and a reach of 5,
// the point (11, 2) is 10 away and becomes (6, 2), while (4, 2) stays as it is.
Vector3 SpecialSkillRangeSelector::GetClosestPosition(Vector2 world) const {
  constexpr float Z = -0.2F;
  const Vector2 centre = UnitPosition();
  const float reach = SelectRadius();
  const float distance = Distance(centre, world);
  if (distance <= reach) return Vector3::From(world, Z);
  const Vector2 direction = distance <= 0.00001F ? Vector2{} : (world - centre) / distance;
  return Vector3::From(centre + direction * reach, Z);
}

Vector3 SpecialSkillRangeSelector::GetClosestPosition(const Engine::PointerEvent& event) const {
  return GetClosestPosition(Engine::Camera::MainScreenToWorld(event.position));
}

// More generous than GetClosestPosition: with a reach of 5, a finger 6.5 away still counts, and
// the hit circle stands at 5. Beyond 7 the aim is off.
bool SpecialSkillRangeSelector::IsUnitInRange(Vector2 screen) const {
  return Distance(Engine::Camera::MainScreenToWorld(screen), UnitPosition()) <= SelectRadius() + SelectRangeTolerance;
}

void SpecialSkillRangeSelector::OnPointerDown(const Engine::PointerEvent& event) {
  if (!activationTimer_.IsEnoughElapsedTime()) return;
  isPointerDown_ = true;
  OnDrag(event);
}

void SpecialSkillRangeSelector::OnDrag(const Engine::PointerEvent& event) {
  if (!activationTimer_.IsEnoughElapsedTime()) return;
  selectRangeSprite_->Object().SetPosition(Vector3::From(UnitPosition()));
  isAimEnable_ = IsUnitInRange(event.position);
  attackRangeSprite_->Object().SetPosition(GetClosestPosition(event));
  // Pointer updates also arrive before a tapped aim has its press; the hit circle stays hidden
  // until then.
  if (isPointerDown_ && attackRangeSprite_->Object().ActiveSelf() != isAimEnable_) ShowAttackRange(isAimEnable_);
}

void SpecialSkillRangeSelector::StopAim(const Engine::PointerEvent& event) {
  // The release of the tap that opened the aim ends here, since a tapped aim has no accepted press
  // yet.
  if (!isPointerDown_) return;
  if (!activationTimer_.IsEnoughElapsedTime()) {
    isPointerDown_ = false;
    return;
  }
  // In a tutorial a release out of reach leaves the aim running instead of cancelling it.
  if (tutorialState_ && tutorialState_->IsRunningTutorial() && !IsUnitInRange(event.position)) return;
  attackRangeUpdate_.Clear();
  if (isAimEnable_ && !IsImmobile()) {
    const Vector3 decided = GetClosestPosition(event);
    Reset();
    // Reset does not touch the lock, so it is lifted here: after a decided aim, field clicks are
    // taken at once.
    disablationTimer_.Complete();
    unitLifetime_.Clear();
    onDecideAim_.OnNext(decided);
  } else {
    // Started before the cancel is published, so that a subscriber calling SetForceDisabled has
    // the last word. Subscribers still see IsAiming as true here, but as false when an aim is
    // decided.
    StartDisablationTimer();
    onCancelAim_.OnNext({.IsDead = false});
    Reset();
  }
}

void SpecialSkillRangeSelector::OnPaused() {
  StartDisablationTimer();
  onCancelAim_.OnNext({.IsDead = false});
  Reset();
}

void SpecialSkillRangeSelector::Reset() {
  isPointerDown_ = false;
  isAimEnable_ = false;
  isAiming_ = false;
  activationTimer_.Reset();
  selectRangeSprite_->Object().SetActive(false);
  ShowAttackRange(false);
}

void SpecialSkillRangeSelector::ShowAttackRange(bool show) {
  attackRangeSprite_->Object().SetActive(show);
  attackArrow_->Object().SetActive(show);
}

}  // namespace Vorlan::Presentation::InGame::View
