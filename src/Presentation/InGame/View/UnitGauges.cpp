/*
 * Drives the bars over a hero from the battle model's observable times. UnitGauges::SetUnit hands
 * the unit to the bars, which subscribe on their own and resize through SetBarWidth. It also
 * subscribes itself to both relocation times, because the relocation group and the frame behind
 * the bars depend on them. UpdateGauges then switches that group and fits the frame to the bars
 * left active.
 */
#include "Presentation/InGame/View/UnitGauges.h"

#include <algorithm>

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Placement/AllyRelocator.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Engine/Scene/SceneObject.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(ActiveSkillGauge);
VORLAN_COMPONENT(RelocatePreparingGauge);
VORLAN_COMPONENT(RelocateCoolTimeGauge);
VORLAN_COMPONENT(UnitGauges);

namespace {

/// Anchored at its left edge.
void SetBarWidth(Engine::SpriteRenderer& bar, Vector2 fullSize, float rate) {
  const float width = fullSize.x * std::clamp(rate, 0.0F, 1.0F);
  bar.SetSize({width, fullSize.y});
  // Moves the bar by half of what it lost, so that a centred sprite keeps its left edge. With a
  // full width of 0.66 and a rate of 0.5, the width is 0.33 and x is -0.165, so the edge stays at
  // -0.33.
  bar.Object().SetLocalPosition({-(fullSize.x - width) / 2, 0, bar.Object().LocalPosition().z});
}

}  // namespace

void ActiveSkillGauge::SetActiveSkill(const Battle::IActiveSkill& skill) {
  skill.RemainingCoolTime().Subscribe(lifetime_, [this](const Battle::CoolTime& coolTime) {
    // Outside a cool time the rate is set to 1 outright, so a ready skill shows a full bar
    // whatever Normalize gives.
    SetBarWidth(*gauge_, *initialSize_, coolTime.IsInCoolTime() ? coolTime.Normalize() : 1);
  });
}

void ActiveSkillGauge::SetOrderInLayer(int order) {
  frame_->SetSortingOrder(order);
  gauge_->SetSortingOrder(order);
}

void RelocatePreparingGauge::SetUnit(const Battle::IAllyUnit& unit) {
  unit.Placement().Relocator().PreparingTime().Subscribe(lifetime_, [this](const Battle::CoolTime& time) { SetGaugeRate(time); });
}

void RelocatePreparingGauge::SetGaugeRate(const Battle::CoolTime& preparing) {
  // Inverted, so the bar runs down: a normalized time of 0.25 leaves 0.75 of the width.
  SetBarWidth(*gauge_, *initialSize_, 1 - preparing.Normalize());
  gauge_->SetEnabled(preparing.IsInCoolTime());
}

void RelocateCoolTimeGauge::SetUnit(const Battle::IAllyUnit& unit) {
  unit.Placement().Relocator().CoolTime().Subscribe(lifetime_, [this](const Battle::CoolTime& time) { SetGaugeRate(time); });
}

void RelocateCoolTimeGauge::SetGaugeRate(const Battle::CoolTime& coolTime) {
  SetBarWidth(*gauge_, *initialSize_, coolTime.Normalize());
  gauge_->SetEnabled(coolTime.IsInCoolTime());
}

const std::vector<Engine::SceneObject*>& UnitGauges::Gauges() {
  // Filled on the first call and reused. Both relocation bars count as one entry, their common
  // group, so the pair takes up one row.
  if (gauges_.empty()) gauges_ = {&hpGauge_->Object(), &activeSkillGauge_->Object(), &*relocateGauges_};
  return gauges_;
}

void UnitGauges::SetUnit(const Battle::IAllyUnit& unit) {
  // Read before UpdateGauges first shrinks the frame, since every later size is worked out from
  // this one.
  initialFrameSize_ = frame_->Size();
  hpGauge_->SetHp(unit.HP(), true);
  if (const Battle::IActiveSkill* skill = unit.ActiveSkill()) {
    activeSkillGauge_->SetActiveSkill(*skill);
  } else {
    activeSkillGauge_->Object().SetActive(false);
  }
  relocatePreparingGauge_->SetUnit(unit);
  relocateCoolTimeGauge_->SetUnit(unit);
  const auto& relocator = unit.Placement().Relocator();
  // The handlers keep a reference to the unit, so it must outlive these subscriptions.
  relocator.CoolTime().Subscribe(lifetime_, [this, &unit] { UpdateGauges(unit); });
  relocator.PreparingTime().Subscribe(lifetime_, [this, &unit] { UpdateGauges(unit); });
  const int order = Service::InGameLayer::AllyUnitGauge;
  frame_->SetSortingOrder(order);
  hpGauge_->SetOrderInLayer(order);
  activeSkillGauge_->SetOrderInLayer(order);
  relocatePreparingGauge_->SetOrderInLayer(order);
  relocateCoolTimeGauge_->SetOrderInLayer(order);
  UpdateGauges(unit);
}

void UnitGauges::UpdateGauges(const Battle::IAllyUnit& unit) {
  const auto& relocator = unit.Placement().Relocator();
  // Set before the count below, which reads this group's active flag too.
  relocateGauges_->SetActive(relocator.CoolTime().Value().IsInCoolTime() || relocator.PreparingTime().Value().IsInCoolTime());
  const auto hidden = std::ranges::count_if(Gauges(), [](const Engine::SceneObject* gauge) { return !gauge->ActiveSelf(); });
  const float shrink = (gaugeSizeReference_->Size().y + spaceSizeReference_->Size().y) * static_cast<float>(hidden);
  frame_->SetSize({initialFrameSize_.x, initialFrameSize_.y - shrink});
  // Moving up by half the loss keeps the top edge in place. With a bar of 0.04, a space of 0.02
  // and one hidden entry, a frame of 0.20 becomes 0.14 and moves up 0.03, so its top stays at
  // 0.10.
  frame_->Object().SetLocalPosition({0, shrink * 0.5F, frame_->Object().LocalPosition().z});
}

}  // namespace Vorlan::Presentation::InGame::View
