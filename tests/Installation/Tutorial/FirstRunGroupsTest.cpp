/*
 * Builds the first-run lessons from the running game's services and checks which group comes next
 * for a given record, when two picture steps end and which buttons two auto-battle steps wait for.
 * The tests of the record change stored state and then build the groups again. The tests of single
 * steps build once, keep that build for as long as they hold a step from it, and change the screen
 * instead.
 */
#include "App/Scenario/ScenarioParameter.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/Tutorial/System/UseCase/TutorialPorts.h"
#include "Domain/User/Model/QuestAids.h"
#include "Domain/User/Model/UserTutorials.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Preferences.h"
#include "Presentation/Tutorial/Steps/FirstRunSteps.h"
#include "Support/Screen/GameTest.h"

namespace Vorlan::Installation {
namespace {

using namespace Domain::Tutorial::System;
using Model::TutorialGroupType;

class FirstRunGroups : public Testing::GameTest {
 protected:
  // Reads its services afresh on each call and keeps nothing, so a test records first and calls
  // afterwards. Groups and steps from one call are not those of another.
  Model::TutorialProgress Progress() {
    Presentation::Tutorial::Steps::TutorialGroupsCreator creator(
        Get<App::SceneManager::ISceneSystem>(), Get<Domain::SceneDTO::IInGameLoader>(), Get<Domain::User::Model::UserTutorials>(),
        Get<Domain::User::Model::AutoQuestBattle>(), Get<App::Scenario::IAdventureManager>(),
        Get<Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer>(), Engine::Preferences::Current(),
        Engine::Stage::Current(), FrameLoop::Current());
    return Model::TutorialProgress(creator.Create());
  }
  /// The step of that name in `progress`, or null.
  static Model::AbstractTutorial* StepOf(const Model::TutorialProgress& progress, std::string_view name) {
    // The result is borrowed from `progress`, which has to outlive it.
    for (const auto& group : progress.TutorialGroups()) {
      for (const auto& step : group->Tutorials()) {
        // Through a reference to a polymorphic object, typeid yields the step's concrete class and
        // not AbstractTutorial.
        Model::AbstractTutorial& each = *step;
        if (Engine::ShortTypeName(typeid(each)) == name) return &each;
      }
    }
    return nullptr;
  }
  // Adds to what is already recorded, so calls within one test build up: {1, 2} and later {3, 4,
  // 5, 6, 7, 8} leave 1 to 8 complete.
  void Complete(std::initializer_list<int> ids) {
    for (const int id : ids) Get<Domain::User::Model::UserTutorials>().TutorialIds.Add(id);
  }
};

TEST_F(FirstRunGroups, ANewPlayerBeginsWithThePrologueAtTheTitle) {
  const auto progress = Progress();
  ASSERT_EQ(progress.TutorialGroups().size(), 11U);
  const auto& first = *progress.CurrentTutorialGroup();
  EXPECT_EQ(first.TutorialGroupType(), TutorialGroupType::IntroBattleTutorial);
  EXPECT_EQ(first.StartScene(), App::Scene::Title);
  std::vector<std::string> names;
  for (const auto& step : first.Tutorials()) {
    const Model::AbstractTutorial& each = *step;
    names.push_back(Engine::ShortTypeName(typeid(each)));
  }
  EXPECT_EQ(names.front(), "IntroScenarioTutorial");
  EXPECT_EQ(names[2], "IntroBattleTutorial03");
  EXPECT_EQ(names.size(), 13U);
  EXPECT_EQ(first.Tutorials().front()->TutorialType(), Model::TutorialType::IntroScenarioTutorial);

  std::size_t steps = 0;
  for (const auto& group : progress.TutorialGroups()) steps += group->Tutorials().size();
  // One term for each of the 11 groups, 107 steps in all. A lesson that gains or loses a step
  // needs its term changed here.
  EXPECT_EQ(steps, 13U + 2 + 8 + 18 + 10 + 3 + 9 + 16 + 16 + 9 + 3);

  // Every build is new.
  const auto again = Progress();
  // Both builds are still alive here, so equal addresses could only mean a shared object, not
  // memory used again.
  EXPECT_NE(again.CurrentTutorialGroup(), progress.CurrentTutorialGroup());
  EXPECT_NE(again.CurrentTutorialGroup()->Tutorials().front(), first.Tutorials().front());
}

TEST_F(FirstRunGroups, APlayerGoesOnFromWhatIsRecorded) {
  // With both preferences at 1 and no id recorded yet, the introduction counts as done.
  Engine::Preferences::Current().SetInt("TutorialSummarySkipCondition", 1);
  Engine::Preferences::Current().SetInt("TutorialIntroBattleEndSkipCondition", 1);
  EXPECT_EQ(Progress().CurrentTutorialGroup()->TutorialGroupType(), TutorialGroupType::FirstTeamSettingTutorial);

  Complete({1, 2});
  EXPECT_EQ(Progress().CurrentTutorialGroup()->TutorialGroupType(), TutorialGroupType::AutoBattleStartTutorial);
  // The ids stay at 1 and 2: the flag alone moves the player on to the next group.
  Get<Domain::User::Model::AutoQuestBattle>().IsAuto.SetValue(1);
  EXPECT_EQ(Progress().CurrentTutorialGroup()->TutorialGroupType(), TutorialGroupType::AutoBattleEndTutorial);

  Complete({3, 4, 5, 6, 7, 8});
  EXPECT_TRUE(Progress().IsEnded());
}

// On the home screen a closing modal lets taps through to the screen under it. A lesson's pictures there end as they begin to
// close, as its messages do, so that the next step holds the input before a tap can open anything over what it points at.
TEST_F(FirstRunGroups, TheHomeLessonsPicturesEndAsTheyBeginToClose) {
  const auto progress = Progress();
  for (const std::string_view name : {"FirstTeamSettingTutorial08", "FirstUnitReinforceTutorial07"}) {
    SCOPED_TRACE(name);
    Model::AbstractTutorial* step = StepOf(progress, name);
    ASSERT_NE(step, nullptr);
    // The modal is opened directly, without playing the step, so the step has to judge its end by
    // what is on the screen.
    Get<UseCase::IPictureTutorialRenderable>().Render(std::make_shared<Model::PictureTutorialParameters>(
        std::vector<Model::PictureTutorialParameters::Data>{{"題", "本文", "tutorial_modal_1"}}));
    StepSeconds(0.5F);
    EXPECT_FALSE(step->IsEnded());
    robot_.Tap("ModalPictureTutorial/Window/CloseButton");
    // The modal is still on the stage right after the tap, which proves that the step ends with
    // the start of the closing and not with the removal.
    ASSERT_NE(Engine::Stage::Current().Find("ModalPictureTutorial"), nullptr);
    EXPECT_TRUE(step->IsEnded());
    // The next lesson in the loop opens a modal of the same name, so this one must be gone first.
    robot_.WaitGone("ModalPictureTutorial");
  }
}

// The quest menu opens over home, whose own auto button stays active under it with its canvas off: the lesson waits for the
// detail's. The setting's start button lies in its window, where the lesson's last step finds it.
TEST_F(FirstRunGroups, TheAutoBattleLessonPointsAtTheDetailsAutoButtonAndTheSettingsStartButton) {
  const auto progress = Progress();
  Model::AbstractTutorial* autoButton = StepOf(progress, "AutoBattleStartTutorial06");
  Model::AbstractTutorial* start = StepOf(progress, "AutoBattleStartTutorial10");
  ASSERT_NE(autoButton, nullptr);
  ASSERT_NE(start, nullptr);

  Build(R"(<Canvas enabled="false"><Button name="AutoButton"/></Canvas>)");
  Step();
  EXPECT_FALSE(autoButton->IsStartOK());
  // The first canvas stays on the stage, so two objects now bear this name, and the step must not
  // stop at the one whose canvas is off.
  Build(R"(<Canvas><Button name="AutoButton"/></Canvas>)");
  Step();
  EXPECT_TRUE(autoButton->IsStartOK());

  EXPECT_FALSE(start->IsStartOK());
  Build(R"(<Canvas><Include src="Prefabs/App/Modal/Quest/ModalAutoQuestSetting"/></Canvas>)");
  Step();
  EXPECT_TRUE(start->IsStartOK());
  // Searches by the name that the step itself holds, so the parent checked below is that of the
  // button the lesson would point at.
  const Engine::SceneObject* button = Engine::Stage::Current().Find(start->TutorialObjects()->OriginalObjectName);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Parent()->Name(), "Window");
}

}  // namespace
}  // namespace Vorlan::Installation
