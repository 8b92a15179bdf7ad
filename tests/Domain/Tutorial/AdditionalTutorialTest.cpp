#include <gmock/gmock.h>

#include "App/BackKey/IBackKeyManager.h"
#include "Domain/Common/Model/MessageParameters.h"
#include "Domain/Tutorial/System/UseCase/AdditionalTutorialRunners.h"
#include "Domain/Tutorial/System/UseCase/StepReactions.h"
#include "Domain/User/Model/UserTutorials.h"
#include "Support/Fakes/RecordedModals.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {
namespace {

using Model::TutorialGroupType;
using Model::TutorialPtr;

/// A step that starts and ends when the test says so, and counts its start polls.
struct Lesson final : Model::AbstractTutorial {
  explicit Lesson(bool canInput = false) : canInput_(canInput) {}
  bool CanInput() const override { return canInput_; }
  bool IsStartOK() override {
    ++polls;
    return canStart;
  }
  bool IsEnded() override { return hasEnded; }
  void Highlight(std::string name) { SetTutorialObjects({.OriginalObjectName = std::move(name)}); }
  void Say(std::string text) { SetTutorialMessage({"", std::move(text)}); }

  bool canStart = true;
  bool hasEnded = false;
  int polls = 0;

 private:
  bool canInput_;
};

/// Records when a lesson is marked done, and whether its group still held the display then.
struct Done final : Model::ISkipCondition {
  explicit Done(const IAdditionalTutorial& runner) : runner(runner) {}
  void EndCondition() override {
    isDone = true;
    heldDisplayWhenDone = runner.IsRunningTutorial();
  }
  bool IsMeetCondition() const override { return isDone; }

  const IAdditionalTutorial& runner;
  bool isDone = false;
  bool heldDisplayWhenDone = false;
};

struct Surroundings final : ITutorialRenderable,
                            ITutorialInputEnableManager,
                            App::BackKey::IBackKeyManager,
                            Api::Model::IAPIErrorObservable,
                            ITutorialCheckerObservable,
                            ITutorialObservable,
                            App::Api::IAPIStatus,
                            App::SceneManager::ISceneSystem {
  void Play(const TutorialPtr& step) override { lit.push_back(step); }
  void Stop() override {}
  void EnableInput(bool isEnabled) override { isInputEnabled = isEnabled; }
  bool IsInputEnabled() const override { return isInputEnabled; }
  App::BackKey::BackKeyActionPtr RegisterAction(Lifetime&, App::BackKey::BackKeyActionType type,
                                                App::BackKey::BackKeyAction::Callback) override {
    backKeyActions.push_back(type);
    return {};
  }
  void UnRegisterAction(App::BackKey::BackKeyActionType type) override { std::erase(backKeyActions, type); }
  void UnRegisterAction(const App::BackKey::BackKeyActionPtr&) override {}
  void ShowToast() override {}
  Stream<Api::Model::Error> OnFailed() const override { return failed; }
  Stream<> OnCleared() const override { return {}; }
  Stream<> OnPauseCanceled() const override { return pauseCanceled; }
  Stream<> OnStartTutorialCheck() const override { return {}; }
  Stream<> OnEndTutorialCheck() const override { return {}; }
  Stream<> OnAbandonTutorialCheck() const override { return {}; }
  Stream<TutorialPtr> OnPreStart() const override { return {}; }
  Stream<TutorialPtr> OnStart() const override { return {}; }
  Stream<TutorialPtr> OnPreEnd() const override { return {}; }
  Stream<TutorialPtr> OnEnd() const override { return {}; }
  bool IsConnecting() const override { return hasRequests; }
  bool HasRequests() const override { return hasRequests; }
  bool IsLoading() const override { return isLoading; }
  bool IsInGame() const override { return scene == App::Scene::InGame; }
  std::string SceneName() const override { return EnumName(scene); }
  void LoadScene(App::Scene, std::any) override {}
  void AddScene(App::Scene, std::any) override {}

  std::vector<TutorialPtr> lit;
  bool hasRequests = false;
  App::Scene scene = App::Scene::Home;
  bool isLoading = false;
  bool isInputEnabled = true;
  std::vector<App::BackKey::BackKeyActionType> backKeyActions;
  Subject<Api::Model::Error> failed;
  Subject<> pauseCanceled;
};

class AdditionalRun : public Testing::EngineTest {
 protected:
  Model::TutorialGroupPtr Group(TutorialGroupType type, std::vector<TutorialPtr> steps,
                                Model::SkipConditionPtr condition = nullptr) {
    return std::make_shared<Model::TutorialGroup>(type, std::move(condition), std::move(steps), App::Scene::Home);
  }

  Surroundings around_;
  User::Model::UserTutorials done_;
  Domain::Tutorial::Model::TutorialFlags flags_{done_};
  AdditionalTutorial steps_{around_, flags_, around_, FrameLoop::Current()};
  AdditionalTutorialGroup groups_{steps_, steps_};
  Testing::RecordedModals<Common::Model::CloseMessageParameters> messages_;
  Testing::RecordedModals<Model::PictureTutorialParameters> pictures_;
  CommonGameTutorial reactions_{
      {around_, around_, steps_, steps_, groups_, around_}, {messages_, pictures_}, around_, around_, around_};
};

TEST_F(AdditionalRun, OneGroupHoldsTheDisplayFromItsFirstStartToItsLastEndAndTheOthersStandStill) {
  auto gacha = std::make_shared<Lesson>();
  auto team1 = std::make_shared<Lesson>();
  auto team2 = std::make_shared<Lesson>();
  auto team = Group(TutorialGroupType::TeamMenuOpenTutorial, {team1, team2});
  std::vector<TutorialGroupType> started;
  groups_.OnStart().Subscribe(
      lifetime_, [&started](const Model::TutorialGroupPtr& group) { started.push_back(group->TutorialGroupType()); });

  // Both are ready at once: the group handed over first wins, and the other is not even asked while it plays.
  groups_.StartTutorial(team);
  groups_.StartTutorial(Group(TutorialGroupType::GachaMenuOpenTutorial, {gacha}));
  EXPECT_THAT(started, testing::ElementsAre(TutorialGroupType::TeamMenuOpenTutorial));
  EXPECT_TRUE(groups_.IsRunningTutorial());
  EXPECT_TRUE(flags_.IsRunningAdditionalTutorial());
  const int gachaPolls = gacha->polls;
  EXPECT_EQ(gachaPolls, 0);

  // Between its two steps the team lesson keeps the display.
  team1->hasEnded = true;
  Step(2);
  EXPECT_EQ(around_.lit.back(), team2);
  EXPECT_EQ(gacha->polls, gachaPolls);

  team2->hasEnded = true;
  Step(2);
  EXPECT_EQ(around_.lit.back(), gacha);
  EXPECT_THAT(started, testing::ElementsAre(TutorialGroupType::TeamMenuOpenTutorial, TutorialGroupType::GachaMenuOpenTutorial));
}

// A request that the player sent with the display free, such as the shop's lineup, opens its menu when its answer comes. A
// lesson that took the display meanwhile would have that menu over it, and its next step would wait with the input held for
// what the menu hides: so no lesson takes the display while a request is out. Within a lesson that holds it, the requests are
// those of the taps it points at, and its steps go on.
TEST_F(AdditionalRun, NoLessonTakesTheDisplayWhileARequestIsOut) {
  auto first = std::make_shared<Lesson>();
  auto second = std::make_shared<Lesson>();
  around_.hasRequests = true;
  groups_.StartTutorial(Group(TutorialGroupType::SkillLevelUpTutorial, {first, second}));
  Step(3);
  EXPECT_TRUE(around_.lit.empty());
  EXPECT_FALSE(groups_.IsRunningTutorial());
  EXPECT_EQ(first->polls, 0) << "its start test stands still meanwhile";
  EXPECT_TRUE(around_.isInputEnabled);

  around_.hasRequests = false;
  Step();
  EXPECT_EQ(around_.lit, std::vector<TutorialPtr>{first});
  around_.hasRequests = true;
  first->hasEnded = true;
  Step(2);
  EXPECT_EQ(around_.lit.back(), second);
}

TEST_F(AdditionalRun, AGroupIsMarkedDoneBeforeItGivesUpTheDisplayAndAPassedOverFirstStepTellsOfNoStart) {
  auto condition = std::make_shared<Done>(steps_);
  auto stepDone = std::make_shared<Done>(steps_);
  auto first = std::make_shared<Lesson>();
  first->SetEndCondition(stepDone);
  auto last = std::make_shared<Lesson>();
  auto shop = Group(TutorialGroupType::ShopMenuOpenTutorial, {first, last}, condition);
  int starts = 0;
  groups_.OnStart().Subscribe(lifetime_, [&starts](const Model::TutorialGroupPtr&) { ++starts; });

  // The first step was done meanwhile, so the runner passes it over and the group goes on at its second.
  stepDone->isDone = true;
  groups_.StartTutorial(shop);
  EXPECT_EQ(around_.lit, std::vector<TutorialPtr>{last});
  EXPECT_EQ(starts, 0);

  last->hasEnded = true;
  Step(2);
  EXPECT_TRUE(condition->isDone);
  EXPECT_TRUE(condition->heldDisplayWhenDone);
  EXPECT_FALSE(groups_.IsRunningTutorial());
}

TEST_F(AdditionalRun, AWaitingStepLocksNothingUntilItsGroupHoldsTheDisplay) {
  // A lesson that waits in another menu must not lock the screen that the player has to leave to get there.
  auto waiting = std::make_shared<Lesson>();
  waiting->canStart = false;
  groups_.StartTutorial(Group(TutorialGroupType::SkillLevel4Tutorial, {waiting}));
  EXPECT_TRUE(around_.isInputEnabled);

  auto message = std::make_shared<Lesson>();
  message->Say("説明");
  auto highlighted = std::make_shared<Lesson>(true);
  highlighted->Highlight("GlobalMenuButton_Unit");
  auto locked = std::make_shared<Lesson>();
  locked->canStart = false;
  groups_.StartTutorial(Group(TutorialGroupType::SkillLevelUpTutorial, {message, highlighted, locked}));
  EXPECT_TRUE(around_.isInputEnabled);
  ASSERT_EQ(messages_.opened.size(), 1U);
  EXPECT_EQ(messages_.opened[0]->Message, "説明");
  EXPECT_EQ(messages_.opened[0]->CancelButtonText, "閉じる");
  EXPECT_THAT(around_.backKeyActions, testing::ElementsAre(App::BackKey::BackKeyActionType::AdditionalTutorial));

  // A highlight restricts input from the start, whatever the step allows while it waits.
  message->hasEnded = true;
  Step(2);
  EXPECT_FALSE(around_.isInputEnabled);

  // Within its own lesson a step that allows nothing locks the screen as soon as it is handed over.
  highlighted->hasEnded = true;
  Step(1);
  EXPECT_FALSE(around_.isInputEnabled);
  EXPECT_FALSE(locked->IsEnded());

  // An error must be answerable; a cancelled pause brings the lock back, and a second cancel changes nothing.
  around_.failed.OnNext({});
  EXPECT_TRUE(around_.isInputEnabled);
  around_.pauseCanceled.OnNext();
  EXPECT_FALSE(around_.isInputEnabled);
  around_.EnableInput(true);
  around_.pauseCanceled.OnNext();
  EXPECT_TRUE(around_.isInputEnabled);

  locked->canStart = true;
  locked->hasEnded = true;
  Step(3);
  EXPECT_TRUE(around_.isInputEnabled);
  EXPECT_TRUE(around_.backKeyActions.empty());
  waiting->canStart = true;
  Step(1);
  EXPECT_EQ(around_.lit.back(), waiting);
}

// The player may leave for the title, by the title's question or an error's way back, as a lesson's pictures end: the next step
// is handed over as the home goes, or on the title, and can never start there. A lock then would hold the title's input for
// good, with the back key refused; the step leaves the input free, and locks it as it starts once the player is back.
TEST_F(AdditionalRun, AStepHandedOverAwayFromTheLessonsScreensLocksNothing) {
  struct Case {
    const char* name;
    App::Scene scene;
    bool isLoading;
  };
  for (const Case& each : {Case{"as the home goes", App::Scene::Home, true}, Case{"on the title", App::Scene::Title, false}}) {
    SCOPED_TRACE(each.name);
    auto pictures = std::make_shared<Lesson>(true);
    auto next = std::make_shared<Lesson>();
    next->Highlight("CampaignButton");
    next->canStart = false;
    groups_.StartTutorial(Group(TutorialGroupType::PanelMissionTutorial, {pictures, next}));
    ASSERT_EQ(around_.lit.back(), pictures);

    around_.scene = each.scene;
    around_.isLoading = each.isLoading;
    pictures->hasEnded = true;
    Step(3);
    EXPECT_TRUE(around_.isInputEnabled);

    around_.scene = App::Scene::Home;
    around_.isLoading = false;
    next->canStart = true;
    Step(2);
    EXPECT_EQ(around_.lit.back(), next);
    EXPECT_FALSE(around_.isInputEnabled);
    next->hasEnded = true;
    Step(2);
    EXPECT_TRUE(around_.isInputEnabled);
  }
}

}  // namespace
}  // namespace Vorlan::Domain::Tutorial::System::UseCase
