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

 private:
  void Refresh();
  void ShowDamageEffect();

  const Battle::IBastion* bastion_ = nullptr;
  Lifetime effect_;
  Engine::Ref<Engine::Label> hp_{this, "hp"};
  Engine::Ref<Engine::SceneObject> damageEffect_{this, "damageEffect"};
};

/// The special points: the whole number, ten cells that fill, and the points that an aimed skill would use.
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
  std::vector<Engine::SceneObject*> cells_;
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Engine::SceneObject> cellParent_{this, "cells"};
  Engine::OptionalRef<Engine::SceneObject> costMaxParticle_{this, "costMaxParticle"};
};

}  // namespace Vorlan::Presentation::InGame::View
