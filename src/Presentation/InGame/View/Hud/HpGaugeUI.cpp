/*
 * Draws hit points as a bar, an overflow bar and two numbers, either once or again at each change.
 */
#include "Presentation/InGame/View/Hud/HpGaugeUI.h"

#include <algorithm>

#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(HpGaugeUI);

// `hp` is captured by reference and must live until the next binding or ClearDisposable.
void HpGaugeUI::SetHp(const Battle::IGameHp& hp, bool isAlly) {
  showDisposables_.Clear();
  isAlly_ = isAlly;
  hp.OnChanged().Subscribe(showDisposables_, [this, &hp](const auto&) { Draw(hp); });
  hp.OnChangedMaxHp().Subscribe(showDisposables_, [this, &hp](const auto&) { Draw(hp); });
  Draw(hp);
}

void HpGaugeUI::SetFull(const std::string& maxHp, bool isAlly) {
  showDisposables_.Clear();
  isAlly_ = isAlly;
  gauge_->SetFillAmount(1);
  overGauge_->Object().SetLocalScale(Vector3{0, 0, 0});
  gauge_->SetColor(isAlly ? AllyColor : EnemyColor);
  currentHp_->SetText(maxHp);
  maxHp_->SetText(maxHp);
}

void HpGaugeUI::Draw(const Battle::IGameHp& hp) {
  const float rate = hp.Rate();
  gauge_->SetFillAmount(rate);
  // At a rate of 1.3 this bar is 0.3 wide; up to 1 it has no width, and from 2 on it stays full.
  overGauge_->Object().SetLocalScale(Vector3{std::clamp(rate - 1, 0.0F, 1.0F), 1, 1});
  // Enemies keep their colour even in a pinch.
  gauge_->SetColor(!isAlly_ ? EnemyColor : hp.IsPinch() ? AllyPinchColor : AllyColor);
  currentHp_->SetText(hp.CurrentHP().DisplayValue());
  maxHp_->SetText(hp.MaxHP().DisplayValue());
}

}  // namespace Vorlan::Presentation::InGame::View
