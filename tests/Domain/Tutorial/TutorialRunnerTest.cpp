/*
 * Drives a TutorialSystem with its checker, group and step runners through starting, abandoning
 * and resuming a run, while fakes stand in for scenes, highlight, input and quests. FirstRun wires
 * these together and initializes the system before a test body begins. A test starts a run, steps
 * the frame loop so that the lesson is polled, then ends the lesson or announces a scene and looks
 * at what the fakes recorded. Asking for a scene and changing to it are separate here: a request
 * is only listed, and a change happens when the test calls Enter.
 */
#include <gmock/gmock.h>

#include "Domain/Tutorial/System/Model/Conditions/SkipFlags.h"
#include "Domain/Tutorial/System/UseCase/TutorialRunners.h"
#include "Domain/Tutorial/System/UseCase/TutorialSystem.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserTutorials.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Fakes/UnitServiceStub.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Domain::Tutorial::System::UseCase {
namespace {

using Model::TutorialGroupPtr;
using Model::TutorialPtr;
using testing::ElementsAre;

/// A step that starts and ends when the test says so.
struct Lesson final : Model::AbstractTutorial {
  bool IsStartOK() override { return canStart; }
  bool IsEnded() override { return hasEnded; }
  // Left true by the tests here, so the lesson itself never holds back its start.
  bool canStart = true;
  bool hasEnded = false;
};

/// A scene that is only ever named.
struct NamedScene final : ZqLibrary::SceneSystem::IScene {
  explicit NamedScene(std::string name) : name_(std::move(name)) {}
  std::string GetSceneName() const override { return name_; }
  bool IsInGame() const override { return false; }
  Routine BeforeLoadScene(std::any) override { co_return; }
  Routine AfterLoadScene() override { co_return; }
  Routine Terminate() override { co_return; }
  void Update() override {}
  std::string name_;
};

/// Keeps the scenes asked for, and tells of a change to a scene when the test makes one.
struct Scenes final : App::SceneManager::ISceneSystem, App::SceneManager::ISceneSystemObservable {
  // Announces the change synchronously, which is why the tests can check its effect right after
  // the call without stepping a frame. The scene has to be stored before OnNext, because the
  // transition carries a bare pointer to it. That pointer stays valid until the next Enter
  // replaces the scene.
  void Enter(App::Scene scene) {
    next = std::make_unique<NamedScene>(EnumName(scene));
    started.OnNext({nullptr, next.get()});
  }
  bool IsLoading() const override { return false; }
  bool IsInGame() const override { return false; }
  std::string SceneName() const override { return "Title"; }
  // Sends nothing through started, so a run that asks for Home is not told of an arrival there
  // until the test calls Enter.
  void LoadScene(App::Scene scene, std::any) override { loaded.push_back(scene); }
  void AddScene(App::Scene, std::any) override {}
  Stream<App::SceneManager::TransitionScene> OnStarted() const override { return started; }
  Stream<App::SceneManager::TransitionScene> OnBeforeLoadScene() const override { return {}; }
  Stream<App::SceneManager::TransitionScene> OnMidpointLoadScene() const override { return {}; }
  Stream<App::SceneManager::TransitionScene> OnAfterLoadScene() const override { return {}; }
  Stream<App::SceneManager::TransitionScene> OnCompleted() const override { return {}; }

  std::unique_ptr<NamedScene> next;
  Subject<App::SceneManager::TransitionScene> started;
  std::vector<App::Scene> loaded;
};

/// The groups, the highlight and everything else that lies around the runner.
struct Surroundings final : ITutorialGroupsCreator,
                            IAdditionalTutorialGroupsCreator,
                            IAdditionalTutorialGroup,
                            ITutorialRenderable,
                            ITutorialInputEnableManager,
                            Notification::UseCase::IMissionClearedNotificationDisplayer,
                            Quest::UseCase::IQuestService,
                            Testing::UnitServiceStub,
                            Gadget::UseCase::IGadgetService {
  // Wraps whichever lesson is in step at the moment of the call. Putting a new Lesson into step
  // therefore affects the next build only, while a group built earlier keeps its own lesson
  // through the shared pointer.
  std::vector<TutorialGroupPtr> Create() override {
    ++built;
    return {std::make_shared<Model::TutorialGroup>(Model::TutorialGroupType::None, nullptr, std::vector<TutorialPtr>{step},
                                                   App::Scene::Home)};
  }
  void StartTutorial(TutorialGroupPtr) override {}
  bool IsRunningTutorial() const override { return false; }
  void Play(const TutorialPtr&) override { isLit = true; }
  void Stop() override { isLit = false; }
  void EnableInput(bool isEnabled) override { isInputEnabled = isEnabled; }
  bool IsInputEnabled() const override { return isInputEnabled; }
  bool IsActive() const override { return false; }
  void SetIsActive(bool) override {}

  // Gives the same quest whatever type and numbers are asked for, and null until a test has set
  // one.
  Quest::Model::QuestPtr GetQuest(Quest::Model::QuestType, int, int) const override { return quest; }
  Quest::Model::QuestChapter GetQuestChapter(Quest::Model::QuestType, int) const override { return {}; }
  bool IsClearedQuest(Quest::Model::QuestType, int, int) const override { return false; }
  Gadget::Model::GadgetPtr RequestGetGadget(int) const override { return {}; }
  Gadget::Model::GadgetList RequestGetGadgets() const override { return {}; }
  Gadget::Model::GadgetSubSkillPtr RequestGetGadgetSubSkill(int) const override { return {}; }
  Gadget::Model::GadgetSubSkillList RequestGetGadgetSubSkills() const override { return {}; }
  void RequestEquipGadgetSubSkill(Lifetime&, int, int, int, Completion<>, Completion<>) override {}
  bool HasAttachment(int) const override { return false; }
  bool HasAttachmentsWithRarityHigher(int) const override { return false; }

  std::shared_ptr<Lesson> step = std::make_shared<Lesson>();
  Quest::Model::QuestPtr quest;
  // Counts the calls to Create, which tells a run that goes on (count unchanged) from one built
  // again (count one higher).
  int built = 0;
  bool isLit = false;
  // Begins as true, so a test that wants to see input given back must first switch it off.
  bool isInputEnabled = true;
};

class FirstRun : public Testing::EngineTest {
 protected:
  FirstRun() { system_.Initialize(); }

  // The order of these members matters: the later ones are built from the earlier ones, and
  // destruction runs in reverse, so the system goes before the fakes and runners it was given.
  Surroundings around_;
  Scenes scenes_;
  Engine::Preferences store_;
  User::Model::UserTutorials done_;
  Domain::Tutorial::Model::TutorialFlags flags_{done_};
  User::Model::UserPreferences preferences_{store_};
  Tutorial steps_{around_, FrameLoop::Current()};
  // The one steps_ object fills two roles for the group runner, just as groups_ does for the
  // checker below. Passing two different objects would split the state they share.
  TutorialGroup groups_{steps_, steps_, scenes_};
  TutorialChecker checker_{groups_, groups_};
  VeteranCheck veteranCheck_{store_, flags_, around_, around_, around_};
  TutorialSystem system_{
      {checker_, checker_, groups_, around_, around_, around_}, veteranCheck_, around_, flags_, preferences_, around_, scenes_};
};

// The three quest start flags need both halves of the condition. An unlocked quest with
// ClearMainQuest sets them; the same condition still locked, or an unlocked quest with the
// condition None, leaves them unset.
TEST_F(FirstRun, AVeteranHasTheQuestStartLessonsDoneOnlyForAQuestHisProgressOpened) {
  using Quest::Model::UnlockConditionType;
  using enum Model::SkipFlag;
  struct Case {
    UnlockConditionType condition;
    bool isUnlocked;
    bool isDone;
  };
  for (const auto& [condition, isUnlocked, isDone] :
       {Case{UnlockConditionType::ClearMainQuest, true, true}, Case{UnlockConditionType::ClearMainQuest, false, false},
        Case{UnlockConditionType::None, true, false}}) {
    SCOPED_TRACE(EnumName(condition) + (isUnlocked ? " unlocked" : " locked"));
    // Store, finished tutorials and flags are made anew for each case. The first case marks its
    // flags in the store, and with a shared store they would still be set in the second, which
    // expects them unset.
    Engine::Preferences store;
    User::Model::UserTutorials done;
    done.TutorialIds.Add(8);
    Domain::Tutorial::Model::TutorialFlags flags{done};
    const User::Model::QuestSkipTicket tickets;
    around_.quest = std::make_shared<Quest::Model::Quest>(
        Quest::Model::Quest{.QuestSkip = {false, false, 0, tickets},
                            .UnlockCondition = {.IsUnlocked = isUnlocked, .UnlockConditionType = condition}});
    VeteranCheck{store, flags, around_, around_, around_}.Do();

    // Reads the marks through a new SkipFlags over the same store. The VeteranCheck was a
    // temporary and is gone by now, so what is seen here must have reached the store.
    const Model::SkipFlags marked(store);
    for (const auto flag : {SkillQuestStartSkipCondition, ClassQuestStartSkipCondition, SubSkillQuestStartSkipCondition}) {
      EXPECT_EQ(marked.IsSet(flag), isDone) << EnumName(flag);
    }
    // Set in all three cases, which shows that the check did run even where the quest start flags
    // stay unset.
    EXPECT_TRUE(marked.IsSet(GachaMenuOpenSkipCondition));
  }
}

TEST_F(FirstRun, ASecondStartWhileItRunsChangesNothing) {
  EXPECT_TRUE(system_.TryStartTutorial());
  EXPECT_THAT(scenes_.loaded, ElementsAre(App::Scene::Home));
  Step(2);
  EXPECT_TRUE(around_.isLit);
  // A start during a run still answers true, so the result alone does not tell whether a new run
  // began. The unchanged build count and the single request for Home do.
  EXPECT_TRUE(system_.TryStartTutorial());
  EXPECT_EQ(around_.built, 1);
  EXPECT_THAT(scenes_.loaded, ElementsAre(App::Scene::Home));
}

TEST_F(FirstRun, BackAtTheTitleTheRunIsAbandonedAndTheNextStartBuildsItAfresh) {
  ASSERT_TRUE(system_.TryStartTutorial());
  Step(2);
  // Switched off by hand so that the check for enabled input below can only pass if abandoning the
  // run switches it on again.
  around_.EnableInput(false);
  bool isAbandoned = false;
  checker_.OnAbandonTutorialCheck().Subscribe(lifetime_, [&isAbandoned] { isAbandoned = true; });

  // No frame is stepped between this change and the checks after it: the run, the highlight and
  // the input must all be settled within the announcement itself.
  scenes_.Enter(App::Scene::Title);
  EXPECT_TRUE(isAbandoned);
  EXPECT_FALSE(system_.IsRunningTutorial());
  EXPECT_FALSE(around_.isLit);
  EXPECT_TRUE(around_.isInputEnabled);
  EXPECT_FALSE(steps_.IsPlaying());

  // The abandoned step no longer polls: its end now reaches nobody.
  around_.step->hasEnded = true;
  Step(3);
  EXPECT_FALSE(system_.IsRunningTutorial());

  // The old lesson has already ended, so the next run needs a new one to have something to light
  // up.
  around_.step = std::make_shared<Lesson>();
  EXPECT_TRUE(system_.TryStartTutorial());
  EXPECT_EQ(around_.built, 2);
  // One Home for each of the two starts; the return to the title asked for no scene.
  EXPECT_THAT(scenes_.loaded, ElementsAre(App::Scene::Home, App::Scene::Home));
  Step(2);
  EXPECT_TRUE(around_.isLit);
}

// The run is dropped at a lost battle as at the title, and begins again afresh as the player comes back to Home, in the change
// that leads there, with nothing loaded over it; another try at the battle in between leaves it dropped.
TEST_F(FirstRun, ALostBattleDropsTheRunUntilThePlayerIsBackInHome) {
  ASSERT_TRUE(system_.TryStartTutorial());
  Step(2);
  around_.EnableInput(false);
  system_.LeaveLostBattle();
  EXPECT_FALSE(system_.IsRunningTutorial());
  EXPECT_FALSE(around_.isLit);
  EXPECT_TRUE(around_.isInputEnabled);

  around_.step = std::make_shared<Lesson>();
  // Another try at the battle: the dropped run must survive this change as pending, without
  // starting in it.
  scenes_.Enter(App::Scene::InGame);
  EXPECT_FALSE(system_.IsRunningTutorial());
  scenes_.Enter(App::Scene::Home);
  EXPECT_TRUE(system_.IsRunningTutorial());
  EXPECT_EQ(around_.built, 2);
  // The single entry is from the first start. The resumed run begins while Home is already being
  // entered, so a second request would load Home over itself.
  EXPECT_THAT(scenes_.loaded, ElementsAre(App::Scene::Home));
  Step(2);
  EXPECT_TRUE(around_.isLit);

  // Only once, and only for a run that was running.
  scenes_.Enter(App::Scene::Home);
  EXPECT_EQ(around_.built, 2);
  // Ends the resumed run in the ordinary way, so that the lost battle below finds no run to drop
  // and the next arrival at Home has nothing to resume.
  around_.step->hasEnded = true;
  Step(2);
  ASSERT_FALSE(system_.IsRunningTutorial());
  const int built = around_.built;
  system_.LeaveLostBattle();
  scenes_.Enter(App::Scene::Home);
  EXPECT_EQ(around_.built, built);
  EXPECT_FALSE(system_.IsRunningTutorial());
}

TEST_F(FirstRun, OtherScenesLeaveARunAlone) {
  ASSERT_TRUE(system_.TryStartTutorial());
  Step(2);
  scenes_.Enter(App::Scene::InGame);
  EXPECT_TRUE(system_.IsRunningTutorial());
  // Ending the lesson after the change proves that it is still being polled; a run that merely
  // claimed to be running would not finish here.
  around_.step->hasEnded = true;
  Step(2);
  EXPECT_FALSE(system_.IsRunningTutorial());
}

}  // namespace
}  // namespace Vorlan::Domain::Tutorial::System::UseCase
