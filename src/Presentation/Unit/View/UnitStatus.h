#pragma once

#include <array>
#include <string>

#include "App/Sound/ISoundPlayer.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitLevelUp.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Unit/View/UnitMarks.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Unit::View {

using Domain::Menu::UnitReinforceMenu::Model::UnitLevel;
using Domain::Unit::Model::UnitPtr;

/// One value of the status panel: white as it is, or in the raised style with its arrow.
class UnitStatusParam final : public Engine::Component {
 public:
  void SetValue(int value, bool isShowComma);
  void SetValue(float value, const std::string& valueUnit, bool isShowComma);
  /// As it stands, without resetting the style.
  void SetValue(std::string text) { valueText_->SetText(std::move(text)); }
  void SetEmpty();
  void SetUpValue(int value, bool isUp, bool isShowComma);
  void SetUpValue(float value, const std::string& valueUnit, bool isUp, bool isShowComma);
  void Play(int from, int to, float duration, bool isUp, bool isShowComma);
  void Play(float from, float to, float duration, const std::string& valueUnit, bool isUp);

 private:
  void Awake() override;
  void Reset();
  void SetStyle(bool isUp);

  Engine::Ref<Engine::Label> valueText_{this, "valueText"};
  Engine::Ref<Engine::SceneObject> upIcon_{this, "upIcon"};
  Engine::OptionalRef<Engine::SceneObject> downIcon_{this, "downIcon"};
  Engine::Ref<Common::View::CountAnimation> countAnimation_{this, "valueText"};
  Engine::Field<Color> upColor_{this, "upColor", Color::Clear()};
  Engine::Field<Color> downColor_{this, "downColor", Color::Clear()};
};

/// A unit's level and its cap, or the level before and after a reinforcement.
class UnitStatusLevelText final : public Engine::Component {
 public:
  void SetCurrentLevel(int level);
  void SetMaxLevel(int level);
  void SetNextLevel(int level) { nextLevel_->SetText(std::to_string(level)); }
  void ShowDefault() { SetLayout(false); }
  void ShowUp() { SetLayout(true); }

 private:
  void SetLayout(bool isUp);

  Engine::Ref<Engine::SceneObject> defaultLayout_{this, "defaultLayout"};
  Engine::Ref<Engine::SceneObject> upLayout_{this, "upLayout"};
  Engine::RefList<Engine::Label> currentLevels_{this, "currentLevel"};
  Engine::RefList<Engine::Label> maxLevels_{this, "maxLevel"};
  Engine::Ref<Engine::Label> nextLevel_{this, "nextLevel"};
};

/// One unit's class, attribute, awakening, level and battle values, with its experience gauge. The reinforcement tabs also
/// preview a unit after a reinforcement, count up to it, and run the gauge through the levels gained. Its widget is `UnitStatus`.
class UnitStatus final : public Engine::Component {
 public:
  void Construct(App::Sound::ISoundPlayer& sounds) { sounds_ = &sounds; }

  void Show(const UnitPtr& unit);
  /// The values of `after`, raised where they differ from those of `before`.
  void Show(const UnitPtr& before, const UnitPtr& after);
  void PlayCountUpAnimation(const UnitPtr& before, const UnitPtr& after, float duration);
  void SetGauge(const UnitLevel& level, bool isLevelMax);
  /// Started by the caller, who does not wait for it.
  Routine PlayGaugeAnimation(UnitLevel level, UnitLevel nextLevel, float duration);

 private:
  /// The rows that a preview compares, in its order.
  static constexpr std::size_t ComparedCount = 13;
  std::array<UnitStatusParam*, ComparedCount> ComparedParams();

  void Awake() override;

  Engine::Ref<ArousalLevel> arousalLevel_{this, "arousalLevel"};
  Engine::Ref<ClassIcon> classIcon_{this, "classIcon"};
  Engine::Ref<Engine::Label> className_{this, "className"};
  Engine::Ref<Attribute> attribute_{this, "attribute"};
  Engine::Ref<ExpGauge> expGauge_{this, "expGauge"};
  Engine::Ref<UnitStatusLevelText> levelText_{this, "levelText"};
  Engine::Ref<Engine::Label> attackType_{this, "attackType"};
  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> gaugeAnimator_{this, "gaugeAnimator"};
  Engine::Ref<UnitStatusParam> totalPower_{this, "totalPower"};
  Engine::Ref<UnitStatusParam> cost_{this, "cost"};
  Engine::Ref<UnitStatusParam> attack_{this, "attack"};
  Engine::Ref<UnitStatusParam> attackRange_{this, "attackRange"};
  Engine::Ref<UnitStatusParam> attackSpeed_{this, "attackSpeed"};
  Engine::Ref<UnitStatusParam> specialAttack_{this, "specialAttack"};
  Engine::Ref<UnitStatusParam> criticalDamage_{this, "criticalDamage"};
  Engine::Ref<UnitStatusParam> criticalRate_{this, "criticalRate"};
  Engine::Ref<UnitStatusParam> hp_{this, "hp"};
  Engine::Ref<UnitStatusParam> physicsDefense_{this, "physicsDefense"};
  Engine::Ref<UnitStatusParam> energyDefense_{this, "energyDefense"};
  Engine::Ref<UnitStatusParam> relocatePreparingTime_{this, "relocatePreparingTime"};
  Engine::Ref<UnitStatusParam> blockCount_{this, "blockCount"};
  Engine::Ref<UnitStatusParam> speed_{this, "speed"};
  Engine::Ref<UnitStatusParam> searchRange_{this, "searchRange"};
  App::Sound::ISoundPlayer* sounds_ = nullptr;
};

}  // namespace Vorlan::Presentation::Unit::View
