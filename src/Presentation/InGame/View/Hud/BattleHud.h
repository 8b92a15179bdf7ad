#pragma once

#include <vector>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Ally/AllyCounter.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Flow/Bastion.h"
#include "Domain/InGame/Model/Flow/BattleTimer.h"
#include "Domain/InGame/Model/Flow/InGameToast.h"
#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/InGame/Model/Flow/WaveCollection.h"
#include "Domain/InGame/Model/Skill/SpecialPoint.h"
#include "Domain/InGame/Model/Unit/GameHp.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Presentation/InGame/Vocabulary.h"

// The counters and gauges of the battle screen. They only show the model, and never change it.
namespace Vorlan::Presentation::InGame::View {

/// A short text over the field that fades in and straight out again; a new one starts afresh.
class InGameToast final : public Engine::Component {
 public:
  void Construct(const Battle::IInGameToast& toast);
  void Show(const std::string& message);

 private:
  void Awake() override;

  Engine::Ref<Engine::CanvasGroup> canvasGroup_{this, "canvasGroup"};
  Engine::Ref<Engine::Label> text_{this, "text"};
  Engine::Field<float> fadeDuration_{this, "fadeDuration", 1.0F};
  Lifetime fading_;
};

/// The cost that the player has to place heroes, and the way to the next whole point.
class PlayerCostView final : public Engine::Component {
 public:
  void Construct(const Battle::IPlayerCost& cost);

 private:
  int cost_ = 0;
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Engine::Graphic> costGauge_{this, "costGauge"};
  Engine::OptionalRef<Engine::Graphic> costGaugeBG_{this, "costGaugeBG"};
};

/// The time left, in minutes and seconds. Gold where holding out is the goal, and red near a time-up defeat.
class BattleTimer final : public Engine::Component {
 public:
  static constexpr Color ClearConditionColor = Color::FromBytes(255, 198, 0);

  void Construct(const Battle::IBattleTimer& timer, const Battle::IQuest& quest);

 private:
  void Draw(const Battle::Times& times);

  bool isClearCondition_ = false;
  Engine::Ref<Engine::Label> limitMin_{this, "limitMin"};
  Engine::Ref<Engine::Label> comma_{this, "comma"};
  Engine::Ref<Engine::Label> limitSec_{this, "limitSec"};
  Engine::Field<int> defeatAlertTime_{this, "defeatAlertTime", 30};
  Engine::Field<Color> defeatAlertColor_{this, "defeatAlertColor", Color::FromBytes(146, 140, 255)};
};

/// A count out of a most: of the enemies or forts that have left the field, or of the heroes on it.
template <class Model>
class Counter final : public Engine::Component {
 public:
  void Construct(const Model& model);

 private:
  Engine::Ref<Engine::Label> countText_{this, "countText"};
  Engine::Ref<Engine::Label> maxText_{this, "maxText"};
};
using EnemyCounter = Counter<Battle::IEnemyCounter>;
using FortCounter = Counter<Battle::IFortCounter>;
using AllyCounter = Counter<Battle::IAllyCounter>;

/// The bastion's hit points, with a flash over the screen and a shake for each hit.
class Bastion final : public Engine::Component {
 public:
  void Construct(const Battle::IBastion& bastion, App::Sound::ISoundPlayer& sounds);
  /// The counter's text: the whole hit points left, or an infinity sign for a bastion whose life has no limit.
  [[nodiscard]] static std::string HpText(const Battle::IGameHp& hp);

 private:
  void Refresh();
  void ShowDamageEffect();

  const Battle::IBastion* bastion_ = nullptr;
  Lifetime effect_;
  Engine::Ref<Engine::Label> hp_{this, "hp"};
  Engine::Ref<Engine::SceneObject> damageEffect_{this, "damageEffect"};
};

/// One of the ten cells of the special points, for the point from its index to the next: its bar slides in as the point
/// fills, and it lights up once the point is whole.
class SpecialPointGaugeCell final : public Engine::Component {
 public:
  void Initialize(int index);
  void SetPoint(float point);

 private:
  Engine::Ref<Engine::SceneObject> fullObj_{this, "fullObj"};
  Engine::Ref<Engine::SceneObject> gaugeObj_{this, "gaugeObj"};
  int index_ = 0;
  Engine::Field<float> minPos_{this, "minPos", 0};
  Engine::Field<float> maxPos_{this, "maxPos", 30};
};

/// The glow over a cell once its point is whole, and the mark of a point that an aimed special skill would use.
class SpecialPointGaugeParticleCell final : public Engine::Component {
 public:
  void Initialize(int index);
  void SetPoint(float point);
  void ShowConsumeForecastObj() { consumeForecastObj_->SetActive(true); }
  void HideConsumeForecastObj() { consumeForecastObj_->SetActive(false); }

 private:
  Engine::Ref<Engine::SceneObject> fullObj_{this, "fullObj"};
  Engine::Ref<Engine::SceneObject> consumeForecastObj_{this, "consumeForecastObj"};
  int index_ = 0;
};

/// The special points: the whole number with a burst for it, ten cells that fill, and the points that an aimed skill would use.
class SpecialPointGauge final : public Engine::Component {
 public:
  void Construct(const Battle::ISpecialPoint& points, App::Sound::ISoundPlayer& sounds);

 private:
  void SetPoint(float point);
  void ShowCost(float point);
  void ShowForecast(int points);

  const Battle::ISpecialPoint* points_ = nullptr;
  App::Sound::ISoundPlayer* sounds_ = nullptr;
  int showingCost_ = -1;
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  /// One for each whole value from 0 to 10.
  Engine::RefList<Engine::SceneObject> costParticles_{this, "costParticles"};
  Engine::RefList<SpecialPointGaugeCell> cells_{this, "cells"};
  Engine::RefList<SpecialPointGaugeParticleCell> particleCells_{this, "particleCells"};
  Engine::OptionalRef<Engine::SceneObject> costMaxParticle_{this, "costMaxParticle"};
};

/// A bar of hit points on a screen panel, with a second one for those above the maximum and the numbers beside it. Panels
/// rebind it to another unit as often as they like.
class HpGaugeUI final : public Engine::Component {
 public:
  static constexpr Color AllyColor = Color::FromBytes(18, 109, 37);
  static constexpr Color EnemyColor = Color::FromBytes(83, 65, 161);
  static constexpr Color AllyPinchColor = Color::FromBytes(182, 35, 35);

  /// Follows `hp`, which must outlive the binding, from now on in place of what it followed before.
  void SetHp(const Battle::IGameHp& hp, bool isAlly);
  /// A full bar with `maxHp` on both sides, for a unit that is not on the field.
  void SetFull(const std::string& maxHp, bool isAlly);
  /// Keeps the last picture and follows nothing.
  void ClearDisposable() { showDisposables_.Clear(); }

 private:
  void Draw(const Battle::IGameHp& hp);

  bool isAlly_ = false;
  Lifetime showDisposables_;
  Engine::Ref<Engine::Graphic> gauge_{this, "gauge"};
  Engine::Ref<Engine::SceneObject> overGauge_{this, "overGauge"};
  Engine::Ref<Engine::Label> currentHp_{this, "currentHp"};
  Engine::Ref<Engine::Label> maxHp_{this, "maxHp"};
};

/// Widens the two covers at the sides of the battle screen so that they hide what lies beyond the field on a wide screen, and
/// there shows their edges along the field.
class OutOfSafeAreaAdjuster final : public Engine::Component {
 public:
  /// The width of either cover on a screen of `canvasWidth` units, at least `spriteWidth`.
  [[nodiscard]] float SideWidth(float canvasWidth, float spriteWidth) const;

 private:
  void Start() override;

  Engine::Ref<Engine::SceneObject> canvasRectTransform_{this, "canvasRectTransform"};
  Engine::Ref<Engine::Image> sideLeft_{this, "sideLeft"};
  Engine::Ref<Engine::Image> sideRight_{this, "sideRight"};
  Engine::RefList<Engine::SceneObject> edges_{this, "edges"};
  Engine::Field<float> sideSizeXCorrectionValue_{this, "sideSizeXCorrectionValue", 3};
  Engine::Field<float> screenWidthBase_{this, "screenWidthBase", 1334};
};

}  // namespace Vorlan::Presentation::InGame::View
