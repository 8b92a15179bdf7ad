#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/BattleResult/Model/BattleResult.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/ReinforcePorts.h"
#include "Engine/Animation/Animator.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Unit/View/UnitIcon.h"
#include "Presentation/Unit/View/UnitMarks.h"

namespace Vorlan::Presentation::Unit::View {

/// A hero and its bonus to an event's points.
struct UnitBonus {
  UnitPtr Unit;
  int Bonus = 0;
};

/// A hero with its bonus to an event's points.
class UnitIconBonus final : public Engine::Component {
 public:
  void SetUnit(const UnitBonus& unitBonus);

 private:
  Engine::Ref<UnitIcon> icon_{this, "icon"};
  Engine::Ref<ArousalLevel> arousalLevel_{this, "arousalLevel"};
  Engine::Ref<Engine::Label> level_{this, "level"};
  Engine::Ref<Engine::Label> bonus_{this, "bonus"};
};

using UnitReinforcement = Domain::BattleResult::Model::BattleResultUnitData;

/// A hero after a battle, whose gauge runs up through every level that it gained.
class UnitIconReinforcement final : public Engine::Component {
 public:
  using Levels = Domain::Menu::UnitReinforceMenu::UseCase::IUnitReinforceService;

  Routine PlayGaugeAnimation(UnitReinforcement gain, float duration, const Levels& levels, App::Sound::ISoundPlayer& sounds);

 private:
  void Fill(const UnitReinforcement& gain);
  void ShowLevelUp(int level);

  Engine::Ref<UnitIcon> icon_{this, "icon"};
  Engine::Ref<ArousalLevel> arousalLevel_{this, "arousalLevel"};
  Engine::Ref<Engine::Label> cost_{this, "cost"};
  /// Copies of the cost drawn behind it.
  Engine::RefList<Engine::Label> costShadows_{this, "costShadows"};
  /// A larger card names its unit.
  Engine::OptionalRef<Engine::Label> name_{this, "name"};
  Engine::Ref<Engine::Label> prevLevel_{this, "prevLevel"};
  Engine::Ref<Engine::Label> newLevel_{this, "newLevel"};
  Engine::Ref<Engine::SceneObject> levelUpEffect_{this, "levelUpEffect"};
  Engine::Ref<Common::View::Gauge> gauge_{this, "gauge"};
  Engine::Ref<Common::View::CountAnimation> nextExp_{this, "nextExp"};
  Engine::Ref<Engine::Label> gain_{this, "gain"};
  Engine::Ref<Engine::SceneObject> levelMax_{this, "levelMax"};
  Engine::Ref<Engine::Animator> gaugeAnimator_{this, "gaugeAnimator"};
};

}  // namespace Vorlan::Presentation::Unit::View
