#pragma once

#include <vector>

#include "App/SceneManager/ContainerSceneManager.h"
#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/UseCase/Debug/EnemyCheats.h"
#include "Domain/InGame/UseCase/Spawn/AllySpawner.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Component.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/InGame/View/Hud/SummaryDetails.h"

/// The battle's development overlay: tools that inspect and shortcut a battle. Only a development build that was started in a
/// development scene lays it over its battles, so a player never meets it.
namespace Vorlan::Debug::InGame::Debugger {

/// The root of the tools, hidden until three fingers are held on the screen for more than two seconds. Whether it is shown
/// outlives the battle, so that a battle started again shows it as it was left.
class DebugViewChanger final : public Engine::Component {
 public:
  static constexpr float HoldSeconds = 2;

  /// Shows or hides every tool.
  void OnChanged(bool isOn);
  [[nodiscard]] static bool IsOn() { return isOn_; }
  /// For tests, which start clean.
  static void Reset() { isOn_ = false; }

 private:
  void Start() override;
  void Update() override;

  static inline bool isOn_ = false;
  Engine::Ref<Engine::Button> closeButton_{this, "closeButton"};
  bool isTapped_ = false;
  double tapTime_ = 0;
};

// The buttons' tools sit on the buttons they answer.

/// Calls one of the battle's development aids, with or without the forts.
template <class UseCase, void (UseCase::*Act)(bool includeFort), bool WithForts>
class CheatButton final : public Engine::Component {
 public:
  void Construct(UseCase& useCase) { useCase_ = &useCase; }
  void OnClick() { (useCase_->*Act)(WithForts); }

 private:
  void Awake() override {
    Object().template Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this] { OnClick(); });
  }

  UseCase* useCase_ = nullptr;
};

using Domain::InGame::UseCase::DamageOf5PercentForEnemies;
using Domain::InGame::UseCase::DestroyAllEnemies;
/// Hits every enemy, and with forts every fort too, for 5 % of its greatest hit points.
using DamageOf5PercentForEnemiesButton = CheatButton<DamageOf5PercentForEnemies, &DamageOf5PercentForEnemies::DamageAll, false>;
using DamageOf5PercentForEnemiesWithFortsButton =
    CheatButton<DamageOf5PercentForEnemies, &DamageOf5PercentForEnemies::DamageAll, true>;
/// Fells every enemy, and every fort too unless it is the variant without.
using EnemyDestroyButton = CheatButton<DestroyAllEnemies, &DestroyAllEnemies::DestroyAll, true>;
using EnemyDestroyWithoutFortButton = CheatButton<DestroyAllEnemies, &DestroyAllEnemies::DestroyAll, false>;

/// Circles on the field around the heroes, of one of their ranges. They show while the visualizer is on, that is while the
/// tools are shown, and each goes when its hero leaves the field.
class RangeVisualizer : public Engine::Component {
 public:
  [[nodiscard]] bool IsOn() const { return isOn_; }
  [[nodiscard]] std::size_t CircleCount() const { return instances_.size(); }

 protected:
  explicit RangeVisualizer(const char* templateField) : circle_(this, templateField) {}
  /// A new circle for the ally, placed and sized by the caller.
  Engine::SceneObject& AddCircle(const Domain::InGame::Model::IAllyUnit& ally);
  /// The circle's centre, and its radius as a range in pixels.
  static void Place(Engine::SceneObject& circle, Domain::InGame::Model::Position position);
  static void Size(Engine::SceneObject& circle, Domain::InGame::Model::Pixel range);

 private:
  void OnEnable() override { SetOn(true); }
  void OnDisable() override { SetOn(false); }
  void OnDestroy() override;
  void SetOn(bool isOn);
  /// The circles lie in the battle's world rather than on the overlay.
  Engine::SceneObject& Layer();

  Engine::TemplateRef circle_;
  Engine::Handle<Engine::SceneObject> layer_;
  std::vector<Engine::Handle<Engine::SceneObject>> instances_;
  bool isOn_ = false;
};

/// The attack ranges of the melee and shooting heroes, which follow them and every change of the range.
class AllyAttackRangeVisualizer final : public RangeVisualizer {
 public:
  AllyAttackRangeVisualizer() : RangeVisualizer("attackRange") {}
  void Construct(Domain::InGame::UseCase::IAllySpawner& spawner);

 private:
  void Follow(const Domain::InGame::Model::IAllyUnit& ally);
};

/// The search ranges of the chargers, around the point that each one holds.
class AllySearchRangeVisualizer final : public RangeVisualizer {
 public:
  AllySearchRangeVisualizer() : RangeVisualizer("searchRange") {}
  void Construct(Domain::InGame::UseCase::IAllySpawner& spawner);
};

/// Switches the frame rate between 30 and 60, and shows the one in force.
class FpsChangerButton final : public Engine::Component {
 public:
  /// 60 after 30, else 30.
  [[nodiscard]] static int NextFrameRate(int now) { return now == 30 ? 60 : 30; }
  void Construct(Engine::Host& host) { host_ = &host; }
  void OnClick();

 private:
  void Awake() override;
  void Show();

  Engine::Host* host_ = nullptr;
};

/// Opens the scene that is shown again.
class ReloadSceneButton final : public Engine::Component {
 public:
  void Construct(App::SceneManager::ContainerSceneManager& scenes) { scenes_ = &scenes; }
  void OnClick();

 private:
  void Awake() override {
    Object().template Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this] { OnClick(); });
  }

  App::SceneManager::ContainerSceneManager* scenes_ = nullptr;
};

/// Slows or speeds up the whole game, the battle included, on top of the battle's own speed.
class TimeScaleSlider final : public Engine::Component {
 public:
  void Apply(float value);

 private:
  void Awake() override;

  Engine::Ref<Engine::Slider> slider_{this, "slider"};
  Engine::Ref<Engine::Label> text_{this, "text"};
  Engine::Ref<Engine::Button> resetButton_{this, "resetButton"};
};

/// The ailment onset points of the unit in a summary panel, in ten-thousandths, and a way to add to them: a chosen amount of a
/// chosen ailment. It follows whichever summary shows a unit last.
class DebugSummaryDetailDisorderView final : public Engine::Component {
 public:
  static constexpr int AffectOnsetStep = 1000;
  static constexpr int AffectOnsetMax = 10000;
  static constexpr const char* DisorderTextFormat = "Name: {0}\nUniIdx: {1}\n";

  void Construct(const Presentation::InGame::View::IAllySummaryDetail& allySummary,
                 const Presentation::InGame::View::IEnemySummaryDetail& enemySummary, const Domain::InGame::Model::IDeck& deck,
                 Domain::InGame::Model::OnsetPointCollections& onsetPoints);

  /// 1000, 2000, ... 10000, and then 1000 again.
  void NextAffectOnsetValue();
  void NextAffectOnsetType();
  /// Adds the chosen amount of the chosen ailment to the unit shown, if there is one.
  void Affect();

  [[nodiscard]] int AffectOnsetValue() const { return affectOnsetValue_; }
  [[nodiscard]] Domain::InGame::Model::DisorderType AffectOnsetType() const { return disorderTypes_[affectOnsetTypeIndex_]; }

 private:
  void Start() override;
  void Update() override;
  void Reset();
  void Remember(const Domain::InGame::Model::ISkillEffectable& unit, std::string name);
  void DrawAffectOnsetPoint();
  void ShowView(bool isOn);

  Engine::Ref<Engine::Toggle> toggle_{this, "toggle"};
  Engine::Ref<Engine::Label> affectOnsetPointText_{this, "affectOnsetPointText"};
  Engine::Ref<Engine::SceneObject> view_{this, "view"};
  Engine::Ref<Engine::SceneObject> affectButtonsView_{this, "affectButtonsView"};
  Engine::Ref<Engine::Label> disorderText_{this, "disorderText"};
  Engine::Ref<Engine::Button> valueButton_{this, "valueButton"};
  Engine::Ref<Engine::Button> typeButton_{this, "typeButton"};
  Engine::Ref<Engine::Button> affectButton_{this, "affectButton"};
  const Domain::InGame::Model::IDeck* deck_ = nullptr;
  Domain::InGame::Model::OnsetPointCollections* onsetPointCollections_ = nullptr;
  const Domain::InGame::Model::IAllyUnit* allyUnit_ = nullptr;
  const Domain::InGame::Model::IEnemyUnit* enemyUnit_ = nullptr;
  const Domain::InGame::Model::IEnemyFort* enemyFort_ = nullptr;
  std::optional<Domain::InGame::Model::IUniqueUnitIndex> uniqueIndex_;
  std::string unitName_;
  std::vector<Domain::InGame::Model::DisorderType> disorderTypes_;
  int affectOnsetValue_ = AffectOnsetStep;
  std::size_t affectOnsetTypeIndex_ = 0;
};

}  // namespace Vorlan::Debug::InGame::Debugger
