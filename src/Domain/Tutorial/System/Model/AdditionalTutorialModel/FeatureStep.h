#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Menu.h"
#include "App/Modal/IModalSystem.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Domain/Tutorial/System/Model/OutGameData.h"
#include "Domain/Tutorial/System/Model/Tutorial.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Domain::Tutorial::System::Model {

// The steps of the feature lessons are a few shapes: a start test, then a highlight, a message or pictures, and an end test.
// Their tests are built from the pieces below; each keeps its latches and timers between polls, for a step runs once in a run
// of the game. Objects are named as the engine finds them: by name, or by a path of names.

/// One poll of a start or end test.
using StepTest = std::function<bool()>;

/// What the steps look at besides the scene objects.
struct StepScreen {
  const IOutGameDataGetter& facts;
  const App::SceneManager::ISceneSystem& scenes;
  App::Modal::IModalSystem& modals;
  /// Where the objects are looked for, and whose frame loop times the waits.
  const Engine::Stage& stage;
};

namespace StepTests {

/// How long a wait that has found its object lets it stand still, in seconds, before it stops waiting.
inline constexpr float LimitTime = 1;
/// A won battle's result, which the steps that point at its way on lie within.
inline constexpr const char* BattleResult = "Stage_Complete_Animation";

StepTest Always();
/// Each in turn, until one fails.
StepTest All(std::vector<StepTest> tests);
/// An active object of that name or path.
StepTest Exists(const StepScreen& screen, std::string path);
StepTest Gone(const StepScreen& screen, std::string path);
StepTest InScene(const StepScreen& screen, App::Scene scene);
/// The home scene, unless the player is leaving it: what would show over a home that the curtain closes on goes on over the
/// next scene, with nothing of the home under it.
StepTest AtHome(const StepScreen& screen);
/// The home scene, with that menu last shown.
StepTest InMenu(const StepScreen& screen, std::string menuName);
/// The home screen at rest: its menu, no change under way, no modal, and the markers of its settled data and pop-ups.
StepTest HomeReady(const StepScreen& screen);
/// The quest exists and is open to the player.
StepTest Unlocked(std::function<IOutGameDataGetter::QuestPtr()> quest);
/// Passes on the first poll after one that saw the animation on the object, or below it, playing, once it no longer plays.
/// An animation that ended before the first poll is not waited for: once found idle for `LimitTime`, it passes too.
StepTest AnimationWait(const StepScreen& screen, std::string path);
/// Waits `LimitTime` for the unlock badge to show; once it shows, as `AnimationWait` on it. With `alsoOncePlayed`, the badge's
/// end counts only while that holds too; the time limit does not ask it.
StepTest UnlockWait(const StepScreen& screen, std::string path, StepTest alsoOncePlayed = nullptr);
/// The appearing animation of a cell, and then its unlock badge.
StepTest QuestCellWait(const StepScreen& screen, std::string cell, std::string unlockPath);
/// The image of the object, or one in it, is there and enabled, as it is once its sprite has loaded.
StepTest ImageEnabled(const StepScreen& screen, std::string path);
/// Gives the object three polls to show: passes on the poll after it was seen, or on the fourth.
StepTest SeenWithinThreePolls(const StepScreen& screen, std::string path);
/// Passes on the first poll that no longer finds the object, once it has been seen while `whileLooking` held.
StepTest SeenThenGone(const StepScreen& screen, std::string path, StepTest whileLooking = Always());

}  // namespace StepTests

/// A step of a feature lesson, and the base of each of them by name.
class FeatureStep : public AbstractTutorial {
 public:
  struct Plan {
    StepTest start;
    /// Null for a step that ends at the tap on its highlight.
    StepTest end;
    /// Read when the highlight is; null for none.
    std::function<std::string()> highlight;
    std::optional<Model::TutorialMessage> message;
    std::optional<Pages> pages;
    bool canInput = false;
    /// The screen that it points into, when the player may leave that screen another way before or as it starts, or while it
    /// waits for the tap: a battle's result by another of its buttons, a modal by its close. Then it has nothing to point at,
    /// so it starts, if its start test holds, and ends at once, rather than hold the input over what comes next.
    std::string within;
  };

  FeatureStep(Plan plan, const Engine::Stage& stage);

  [[nodiscard]] bool CanInput() const override { return plan_.canInput; }
  [[nodiscard]] std::optional<Model::TutorialObjects> TutorialObjects() const override;
  /// Its start test, and then what it points at on show, with nothing over it that the player opened.
  bool IsStartOK() override;
  bool IsEnded() override;
  void Close() override;

 private:
  [[nodiscard]] bool IsLeft() const;

  Plan plan_;
  const Engine::Stage& stage_;
  bool isEnd_ = false;
};

/// A highlight named once.
std::function<std::string()> Highlight(std::string path);
/// Ends on the first poll after its start.
StepTest EndsAtOnce();
/// Ends once the picture lesson's modal has shown and gone.
StepTest PicturesClosed(const StepScreen& screen);
/// Ends once the message's modal has shown and gone.
StepTest MessageClosed(const StepScreen& screen);

/// Skips a step outside the scene where it can be played. It records nothing.
class OutsideSceneCondition final : public ISkipCondition {
 public:
  OutsideSceneCondition(const App::SceneManager::ISceneSystem& scenes, App::Scene scene) : scenes_(scenes), scene_(scene) {}
  void EndCondition() override {}
  [[nodiscard]] bool IsMeetCondition() const override { return scenes_.SceneName() != EnumName(scene_); }

 private:
  const App::SceneManager::ISceneSystem& scenes_;
  App::Scene scene_;
};

template <class Step>
TutorialPtr MakeStep(const StepScreen& screen, FeatureStep::Plan plan, SkipConditionPtr endCondition = nullptr) {
  auto step = std::make_shared<Step>(std::move(plan), screen.stage);
  if (endCondition) step->SetEndCondition(std::move(endCondition));
  return step;
}

}  // namespace Vorlan::Domain::Tutorial::System::Model

/// Declares a feature step by its name; what it does is in the table that builds it.
#define VORLAN_FEATURE_STEP(Name)                                                    \
  class Name final : public ::Vorlan::Domain::Tutorial::System::Model::FeatureStep { \
   public:                                                                           \
    using FeatureStep::FeatureStep;                                                  \
  }
