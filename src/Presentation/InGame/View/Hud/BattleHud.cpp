/*
 * Draws the battle's counters and gauges from model values that it subscribes to. Construct binds
 * a view to its model, and each change then runs a small drawing method that rewrites labels, bars
 * and effects. The special point gauge passes its value on to two lists of cells, which work out
 * their own share from their index. The hit point bar differs in that it can be bound again and
 * again, so it keeps its subscriptions in a separate lifetime that it clears first. Models are
 * held by reference or pointer and must outlive the bindings.
 */
#include "Presentation/InGame/View/Hud/BattleHud.h"

#include <cmath>
#include <limits>

#include "Core/Format.h"
#include "Engine/Animation/CameraRig.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(InGameToast);
VORLAN_COMPONENT(PlayerCostView);
VORLAN_COMPONENT(BattleTimer);
VORLAN_COMPONENT(EnemyCounter);
VORLAN_COMPONENT(FortCounter);
VORLAN_COMPONENT(AllyCounter);
VORLAN_COMPONENT(Bastion);
VORLAN_COMPONENT(SpecialPointGauge);

void InGameToast::Awake() { canvasGroup_->SetAlpha(0); }

void InGameToast::Construct(const Battle::IInGameToast& toast) {
  toast.Show().Subscribe(lifetime_, [this](const std::string& message) { Show(message); });
}

void InGameToast::Show(const std::string& message) {
  text_->SetText(message);
  // Starting from 0 lets a message that interrupts another fade in from nothing as well.
  canvasGroup_->SetAlpha(0);
  Engine::Tweens::Fade(fading_.Renew(), *canvasGroup_, 1, *fadeDuration_).SetEase(Engine::Ease::OutBack).OnComplete([this] {
    // The way out joins the lifetime that the way in renewed, so the next message drops whichever
    // of the two is running.
    Engine::Tweens::Fade(fading_, *canvasGroup_, 0, *fadeDuration_).SetEase(Engine::Ease::OutBack);
  });
}

void PlayerCostView::Construct(const Battle::IPlayerCost& cost) {
  costText_->SetText("0");
  // Matches the "0" just written: the label is rewritten only when the whole part differs from
  // cost_, so the two must start out equal.
  cost_ = 0;
  cost.Cost().Subscribe(lifetime_, [this](float value) {
    const int whole = static_cast<int>(value);
    if (whole != cost_) {
      cost_ = whole;
      costText_->SetText(std::to_string(whole));
    }
    // The gauge shows the fraction towards the next point: a cost of 3.75 gives the text 3 and a
    // bar at 0.75. cost_ must already hold the new whole part here.
    costGauge_->SetFillAmount(value - static_cast<float>(cost_));
    if (costGaugeBG_) costGaugeBG_->SetFillAmount(value - static_cast<float>(cost_));
  });
}

void BattleTimer::Construct(const Battle::IBattleTimer& timer, const Battle::IQuest& quest) {
  isClearCondition_ = quest.ClearType() == Domain::Master::Model::QuestClearType::TimeUp;
  timer.OnSecondsUpdate().Subscribe(lifetime_, [this](const Battle::Times& times) { Draw(times); });
  Draw(timer.Times());
}

void BattleTimer::Draw(const Battle::Times& times) {
  // A limit that has been overrun shows as 00 and 00, not as a negative time.
  const int seconds = std::max(times.RemainLimitSeconds.ToInt(), 0);
  limitMin_->SetText(Format("{0:00}", seconds / 60 % 60));
  limitSec_->SetText(Format("{0:00}", seconds % 60));
  // The goal colour wins over the alert. Otherwise the alert begins at the threshold itself: with
  // the default of 30, 31 seconds is still white and 30 is not.
  const Color color = isClearCondition_ ? ClearConditionColor : seconds > *defeatAlertTime_ ? Color::White() : *defeatAlertColor_;
  for (Engine::Label* label : {&*limitMin_, &*comma_, &*limitSec_}) label->SetColor(color);
}

template <class Model>
void Counter<Model>::Construct(const Model& model) {
  // Allies are counted as they spawn, enemies and forts as they despawn. Only the chosen branch is
  // compiled for a model, so it needs just that one count. The spelled-out return type hands back
  // the model's own property; a deduced one would be a copy.
  const auto& count = [&model]() -> const ReactiveProperty<int>& {
    if constexpr (std::is_same_v<Model, Battle::IAllyCounter>) {
      return model.SpawnCount();
    } else {
      return model.DespawnCount();
    }
  }();
  count.Subscribe(this->lifetime_, [this, &model](int value) {
    countText_->SetText(std::to_string(value));
    // The maximum is read afresh with each change of the count.
    maxText_->SetText(std::to_string(model.MaxCount()));
  });
}

void Bastion::Construct(const Battle::IBastion& bastion, App::Sound::ISoundPlayer& sounds) {
  bastion_ = &bastion;
  Refresh();
  // The flash starts out invisible, as ShowDamageEffect is what raises it.
  damageEffect_->Require<Engine::CanvasGroup>().SetAlpha(0);
  bastion.OnDamage().Subscribe(lifetime_, [this, &sounds] {
    Refresh();
    sounds.PlaySe(App::Sound::Se::BastionDamage);
    ShowDamageEffect();
  });
  bastion.OnRecover().Subscribe(lifetime_, [this] { Refresh(); });
}

void Bastion::Refresh() { hp_->SetText(HpText(bastion_->HP())); }

std::string Bastion::HpText(const Battle::IGameHp& hp) {
  // A life of the largest 32-bit count means the bastion cannot fall; as a float it reads one above that count, a number
  // of ten digits that no counter has room for.
  if (hp.MaxHP().Value() >= static_cast<float>(std::numeric_limits<int>::max())) return "\u221e";
  // The cast drops the fraction, so 99.9 reads as 99.
  return std::to_string(static_cast<std::int64_t>(hp.CurrentHP().Value()));
}

void Bastion::ShowDamageEffect() {
  // Without a camera rig in the stage the hit still flashes, only without the shake.
  if (auto* camera = GetStage().FindComponent<Engine::CameraRig>()) {
    camera->Shake({.duration = 0.5f, .strength = {1, 1}, .vibrato = 10, .randomness = 0.1f});
  }
  auto& flash = damageEffect_->Require<Engine::CanvasGroup>();
  // Up in a quarter of a second and down in another, which together last as long as the shake.
  Engine::Tweens::Fade(effect_, flash, 1, 0.25f).OnComplete([this, &flash] { Engine::Tweens::Fade(effect_, flash, 0, 0.25f); });
}

void SpecialPointGaugeCell::Initialize(int index) {
  index_ = index;
  fullObj_->SetActive(false);
}

void SpecialPointGaugeCell::SetPoint(float point) {
  // Cell 3 at 3.5 points has a share of 0.5; with the default ends 0 and 30 its bar stands at 15.
  // Cells below it clamp to a full bar, cells above it to an empty one.
  const float share = point - static_cast<float>(index_);
  const float filled = Clamp01(share);
  const Vector3 at = gaugeObj_->LocalPosition();
  gaugeObj_->SetLocalPosition({*minPos_ + filled * (*maxPos_ - *minPos_), at.y, at.z});
  // The object is switched only when its state changes, since points arrive far more often than a
  // cell fills.
  if (fullObj_->ActiveSelf() != (share >= 1)) fullObj_->SetActive(share >= 1);
}

void SpecialPointGaugeParticleCell::Initialize(int index) {
  index_ = index;
  fullObj_->SetActive(false);
  consumeForecastObj_->SetActive(false);
}

void SpecialPointGaugeParticleCell::SetPoint(float point) {
  const bool full = point - static_cast<float>(index_) >= 1;
  if (fullObj_->ActiveSelf() != full) fullObj_->SetActive(full);
}

void SpecialPointGauge::Construct(const Battle::ISpecialPoint& points, App::Sound::ISoundPlayer& sounds) {
  points_ = &points;
  sounds_ = &sounds;
  costText_->SetText("0");
  // Cells need their index before the subscriptions below, whose handlers compute with it. The
  // particle list may be shorter than the cell list.
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    cells_[index].Initialize(static_cast<int>(index));
    if (index < particleCells_.size()) particleCells_[index].Initialize(static_cast<int>(index));
  }
  points.Point().Subscribe(lifetime_, [this](float point) { SetPoint(point); });
  points.ConsumeCostForecast().Subscribe(lifetime_, [this](int forecast) { ShowForecast(forecast); });
}

void SpecialPointGauge::SetPoint(float point) {
  for (SpecialPointGaugeCell& cell : cells_) cell.SetPoint(point);
  for (SpecialPointGaugeParticleCell& cell : particleCells_) cell.SetPoint(point);
  ShowCost(point);
  if (costMaxParticle_ && costMaxParticle_->ActiveSelf() != points_->IsMax()) costMaxParticle_->SetActive(points_->IsMax());
}

// Acts only when the whole number changes: going from 4.9 to 5 plays the sound and lights particle
// 5, 5.2 does nothing more, and spending down to 2 changes the text silently.
void SpecialPointGauge::ShowCost(float point) {
  const int whole = static_cast<int>(std::floor(point));
  if (whole == showingCost_) return;
  const int before = std::exchange(showingCost_, whole);
  const std::string text = std::to_string(whole);
  // showingCost_ starts at -1 so that a first value of 0 gets past the check above and lights its
  // particle. The label already reads "0" then, so no sound is played for it.
  if (text != costText_->Text()) {
    if (before < whole) sounds_->PlaySe(App::Sound::Se::AddedSpecialPoint);
    costText_->SetText(text);
  }
  for (Engine::SceneObject& particle : costParticles_) particle.SetActive(false);
  // A number without a particle of its own leaves them all off.
  if (whole >= 0 && static_cast<std::size_t>(whole) < costParticles_.size()) costParticles_[whole].SetActive(true);
}

void SpecialPointGauge::ShowForecast(int points) {
  for (std::size_t index = 0; index < particleCells_.size(); ++index) {
    // The marks count from the first cell: a forecast of 3 marks cells 0, 1 and 2, and 0 clears
    // them all.
    if (static_cast<int>(index) < points) {
      particleCells_[index].ShowConsumeForecastObj();
    } else {
      particleCells_[index].HideConsumeForecastObj();
    }
  }
}

}  // namespace Vorlan::Presentation::InGame::View

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(HpGaugeUI);
VORLAN_COMPONENT(SpecialPointGaugeCell);
VORLAN_COMPONENT(SpecialPointGaugeParticleCell);
VORLAN_COMPONENT(OutOfSafeAreaAdjuster);

void HpGaugeUI::SetHp(const Battle::IGameHp& hp, bool isAlly) {
  showDisposables_.Clear();
  isAlly_ = isAlly;
  // Return() contributes one event at once, so the bar is drawn on binding without waiting for a
  // change. isAlly_ has to be set by then, as Draw picks the colour from it.
  Merge(Stream<>::Return(), hp.OnChanged().AsEvent(), hp.OnChangedMaxHp().AsEvent()).Subscribe(showDisposables_, [this, &hp] {
    Draw(hp);
  });
}

void HpGaugeUI::SetFull(const std::string& maxHp, bool isAlly) {
  // Unbinding comes first, or a change of the unit followed before would draw over this fixed
  // picture.
  showDisposables_.Clear();
  isAlly_ = isAlly;
  gauge_->SetFillAmount(1);
  overGauge_->SetLocalScale({0, 0, 0});
  gauge_->SetColor(isAlly ? AllyColor : EnemyColor);
  currentHp_->SetText(maxHp);
  maxHp_->SetText(maxHp);
}

void HpGaugeUI::Draw(const Battle::IGameHp& hp) {
  const float rate = hp.Rate();
  gauge_->SetFillAmount(rate);
  // At a rate of 1.25 the second bar is a quarter wide; it is full from a rate of 2 and has no
  // width up to 1.
  overGauge_->SetLocalScale({Clamp01(rate - 1), 1, 1});
  gauge_->SetColor(!isAlly_ ? EnemyColor : hp.IsPinch() ? AllyPinchColor : AllyColor);
  currentHp_->SetText(hp.CurrentHP().DisplayValue());
  maxHp_->SetText(hp.MaxHP().DisplayValue());
}

float OutOfSafeAreaAdjuster::SideWidth(float canvasWidth, float spriteWidth) const {
  // Half of the surplus goes to each side: with the defaults, a canvas of 1534 gives 3 + 200 * 0.5
  // = 103. On one of 1334 only 3 is left, so the sprite's width decides if it is larger.
  return std::max(*sideSizeXCorrectionValue_ + (canvasWidth - *screenWidthBase_) * 0.5F, spriteWidth);
}

void OutOfSafeAreaAdjuster::Start() {
  const auto& sprite = sideLeft_->GetSprite();
  // The left cover's sprite sets the least width for both sides; without a sprite that is 0.
  const float width = SideWidth(canvasRectTransform_->Size().x, sprite ? sprite->Size().x : 0);
  for (Engine::SceneObject* side : {&sideLeft_->Object(), &sideRight_->Object()}) {
    Engine::LayoutHints hints = side->Hints();
    hints.width = width;  // So that the layout keeps it.
    side->SetHints(hints);
    side->SetWidth(width);
  }
  // No screen narrower than the field shows the covers but as slivers at its edges, which an edge would only outline.
  const bool wide = canvasRectTransform_->Size().x > *screenWidthBase_;
  for (Engine::SceneObject& edge : edges_) edge.SetActive(wide);
}

}  // namespace Vorlan::Presentation::InGame::View
