#pragma once

#include "App/SceneManager/ISceneSystem.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Presentation/Tutorial/Steps/StepWaits.h"

namespace Vorlan::Engine {
class Preferences;
class Stage;
}  // namespace Vorlan::Engine
namespace Vorlan::App::Scenario {
class IAdventureManager;
}
namespace Vorlan::Domain::Unit::Model {
struct NewUnit;
}
namespace Vorlan::Domain::Notification::UseCase {
template <class Item>
class PopUpQueue;
using IUnitNewGetNotificationDisplayer = PopUpQueue<Unit::Model::NewUnit>;
}  // namespace Vorlan::Domain::Notification::UseCase
namespace Vorlan::Domain::User::Model {
class UserTutorials;
class AutoQuestBattle;
}  // namespace Vorlan::Domain::User::Model

namespace Vorlan::Presentation::Tutorial::Steps {

/// What a step of the lessons shows, when it starts and when it is done. The steps differ in nothing else, so each is one row of
/// a table over this one class, under its own name.
struct StepPlan {
  /// How a step ends once it has started.
  enum class Ending {
    Tap,                ///< The player taps the highlighted control.
    SelfClosing,        ///< `end` holds; the step then takes its highlight away itself.
    SelfClosingHidden,  ///< The same, and it hides the overlay's background as well.
    Watch,              ///< `end` holds.
  };

  std::optional<Domain::Tutorial::System::Model::TutorialObjects> objects;
  /// Points at the result screen's way home when it is there, else at its next button, as the screen stands when asked.
  bool pointsAtResultButton = false;
  std::optional<Domain::Tutorial::System::Model::TutorialMessage> message;
  std::optional<Domain::Tutorial::System::Model::AbstractTutorial::Pages> pages;
  Wait start;
  Ending ending = Ending::Tap;
  Wait end;
  Domain::Tutorial::System::Model::TutorialType type = Domain::Tutorial::System::Model::TutorialType::None;
  /// Whether the player may act freely while the step waits for its start.
  bool canInput = false;
  /// A step of a guided battle, before its result. The battle runs while the step waits to start and may be won first, as by
  /// a hero withdrawn before the step that points at it.
  bool inBattle = false;
};

/// One step of a guided lesson, made from its row, that looks for what it points at on `stage`.
class LessonStep : public Domain::Tutorial::System::Model::AbstractTutorial {
 public:
  LessonStep(StepPlan plan, const Engine::Stage& stage);

  [[nodiscard]] Domain::Tutorial::System::Model::TutorialType TutorialType() const override { return plan_.type; }
  [[nodiscard]] bool CanInput() const override { return plan_.canInput; }
  [[nodiscard]] std::optional<Domain::Tutorial::System::Model::TutorialObjects> TutorialObjects() const override;
  [[nodiscard]] std::optional<Domain::Tutorial::System::Model::TutorialMessage> TutorialMessage() const override;
  [[nodiscard]] std::optional<Pages> TutorialPictureMessage() const override;
  /// Also waits for what the step points at to be on show, with nothing over it that the player opened: the highlight takes it
  /// as the step starts, and a step that could only end by a tap on it would otherwise stand still.
  bool IsStartOK() override;
  bool IsEnded() override;
  void Close() override;

 private:
  /// A step that points at the result's way on, on a result that the player has left by another of its buttons (to the quest
  /// list, say) before or after the step began: the step has nothing left to point at, so it starts, if it has not, and ends.
  [[nodiscard]] bool IsResultLeft() const;
  /// A step of a battle that has been won before the step could start: what it would show or wait for has gone with the battle,
  /// and the result must take taps, so the step starts with nothing to show, and ends.
  [[nodiscard]] bool IsBattleWon() const;

  StepPlan plan_;
  const Engine::Stage& stage_;
  bool isEnd_ = false;
  /// Started on a won battle, showing nothing.
  bool isGivenWay_ = false;
};

/// Builds the lessons that lead a new player from the prologue to the choice of a hero, afresh each time: their steps look at
/// `stage`, and count time on `loop`.
class TutorialGroupsCreator final : public Domain::Tutorial::System::UseCase::ITutorialGroupsCreator {
 public:
  /// What the lessons ask of the player's progress and of the screens, besides the stage that they look at.
  struct Progress {
    App::SceneManager::ISceneSystem& scenes;
    Domain::SceneDTO::IInGameLoader& battles;
    const Domain::User::Model::UserTutorials& completed;
    const Domain::User::Model::AutoQuestBattle& autoBattle;
    const App::Scenario::IAdventureManager& story;
    const Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer& newUnits;
    Engine::Preferences& store;
  };

  TutorialGroupsCreator(App::SceneManager::ISceneSystem& scenes, Domain::SceneDTO::IInGameLoader& battles,
                        const Domain::User::Model::UserTutorials& completed,
                        const Domain::User::Model::AutoQuestBattle& autoBattle, const App::Scenario::IAdventureManager& story,
                        const Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer& newUnits,
                        Engine::Preferences& store, const Engine::Stage& stage, const FrameLoop& loop)
      : progress_{scenes, battles, completed, autoBattle, story, newUnits, store}, stage_(stage), loop_(loop) {}

  [[nodiscard]] std::vector<Domain::Tutorial::System::Model::TutorialGroupPtr> Create() override;

 private:
  Progress progress_;
  const Engine::Stage& stage_;
  const FrameLoop& loop_;
};

}  // namespace Vorlan::Presentation::Tutorial::Steps
