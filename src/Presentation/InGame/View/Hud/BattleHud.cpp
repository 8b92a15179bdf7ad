#include "Presentation/InGame/View/Hud/BattleHud.h"

#include <cmath>

#include "Core/Format.h"
#include "Engine/Animation/CameraRig.h"
#include "Engine/Animation/Tweens.h"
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
  canvasGroup_->SetAlpha(0);
  Engine::Tweens::Fade(fading_.Renew(), *canvasGroup_, 1, *fadeDuration_).SetEase(Engine::Ease::OutBack).OnComplete([this] {
    Engine::Tweens::Fade(fading_, *canvasGroup_, 0, *fadeDuration_).SetEase(Engine::Ease::OutBack);
  });
}

void PlayerCostView::Construct(const Battle::IPlayerCost& cost) {
  costText_->SetText("0");
  cost_ = 0;
  cost.Cost().Subscribe(lifetime_, [this](float value) {
    const int whole = static_cast<int>(value);
    if (whole != cost_) {
      cost_ = whole;
      costText_->SetText(std::to_string(whole));
    }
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
  const int seconds = std::max(times.RemainLimitSeconds.ToInt(), 0);
  limitMin_->SetText(Format("{0:00}", seconds / 60 % 60));
  limitSec_->SetText(Format("{0:00}", seconds % 60));
  const Color color = isClearCondition_ ? ClearConditionColor : seconds > *defeatAlertTime_ ? Color::White() : *defeatAlertColor_;
  for (Engine::Label* label : {&*limitMin_, &*comma_, &*limitSec_}) label->SetColor(color);
}

template <class Model>
void Counter<Model>::Construct(const Model& model) {
  const auto& count = [&model]() -> const ReactiveProperty<int>& {
    if constexpr (std::is_same_v<Model, Battle::IAllyCounter>) {
      return model.SpawnCount();
    } else {
      return model.DespawnCount();
    }
  }();
  count.Subscribe(this->lifetime_, [this, &model](int value) {
    countText_->SetText(std::to_string(value));
    maxText_->SetText(std::to_string(model.MaxCount()));
  });
}

void Bastion::Construct(const Battle::IBastion& bastion, App::Sound::ISoundPlayer& sounds) {
  bastion_ = &bastion;
  Refresh();
  damageEffect_->Require<Engine::CanvasGroup>().SetAlpha(0);
  bastion.OnDamage().Subscribe(lifetime_, [this, &sounds] {
    Refresh();
    sounds.PlaySe(App::Sound::Se::BastionDamage);
    ShowDamageEffect();
  });
  bastion.OnRecover().Subscribe(lifetime_, [this] { Refresh(); });
}

void Bastion::Refresh() { hp_->SetText(std::to_string(static_cast<std::int64_t>(bastion_->HP().CurrentHP().Value()))); }

void Bastion::ShowDamageEffect() {
  if (auto* camera = Engine::Stage::Current().FindComponent<Engine::CameraRig>()) {
    camera->Shake({.duration = 0.5f, .strength = {1, 1}, .vibrato = 10, .randomness = 0.1f});
  }
  auto& flash = damageEffect_->Require<Engine::CanvasGroup>();
  Engine::Tweens::Fade(effect_, flash, 1, 0.25f).OnComplete([this, &flash] { Engine::Tweens::Fade(effect_, flash, 0, 0.25f); });
}

void SpecialPointGauge::Construct(const Battle::ISpecialPoint& points, App::Sound::ISoundPlayer& sounds) {
  points_ = &points;
  sounds_ = &sounds;
  costText_->SetText("0");
  cells_.assign(cellParent_->Children().begin(), cellParent_->Children().end());
  for (Engine::SceneObject* cell : cells_) cell->Find("Full")->SetActive(false);
  points.Point().Subscribe(lifetime_, [this](float point) { SetPoint(point); });
  points.ConsumeCostForecast().Subscribe(lifetime_, [this](int forecast) { ShowForecast(forecast); });
}

void SpecialPointGauge::SetPoint(float point) {
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    const float share = point - static_cast<float>(index);
    cells_[index]->Find("Fill")->Require<Engine::Graphic>().SetFillAmount(Clamp01(share));
    cells_[index]->Find("Full")->SetActive(share >= 1);
  }
  ShowCost(point);
  if (costMaxParticle_ && costMaxParticle_->ActiveSelf() != points_->IsMax()) costMaxParticle_->SetActive(points_->IsMax());
}

void SpecialPointGauge::ShowCost(float point) {
  const int whole = static_cast<int>(std::floor(point));
  if (whole == showingCost_) return;
  const int before = std::exchange(showingCost_, whole);
  const std::string text = std::to_string(whole);
  if (text == costText_->Text()) return;
  if (before < whole) sounds_->PlaySe(App::Sound::Se::AddedSpecialPoint);
  costText_->SetText(text);
}

void SpecialPointGauge::ShowForecast(int points) {
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    cells_[index]->Find("Forecast")->SetActive(static_cast<int>(index) < points);
  }
}

}  // namespace Vorlan::Presentation::InGame::View
