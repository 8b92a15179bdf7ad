#include <gmock/gmock.h>

#include "Domain/Quest/Model/Quest.h"
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/EquipSteps.h"
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/MenuOpenSteps.h"
#include "Domain/Tutorial/System/Model/AdditionalTutorialModel/QuestKindSteps.h"
#include "Domain/Tutorial/System/Model/Conditions/SkipFlags.h"
#include "Domain/Tutorial/System/UseCase/AdditionalTutorialGroupsCreator.h"
#include "Domain/User/Model/QuestAids.h"
#include "Engine/Scene/Component.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Domain::Tutorial::System::Model {
namespace {

using Testing::NewRoot;
using namespace StepTests;

/// An animation that plays while the test says so.
struct Spin final : ZqLibrary::Utilities::AnimationHelperBase {
  bool IsPlaying() const override { return isPlaying; }
  void SetAnimatorEnabled(bool) override {}
  void SetFirstFrame(std::string) override {}
  void SetEndFrame(std::string) override {}
  void Play(std::string) override { isPlaying = true; }
  void Stop() override { isPlaying = false; }
  bool isPlaying = false;
};

struct Scenes final : App::SceneManager::ISceneSystem {
  bool IsLoading() const override { return isLoading; }
  bool IsInGame() const override { return false; }
  std::string SceneName() const override { return EnumName(scene); }
  void LoadScene(App::Scene, std::any) override {}
  void AddScene(App::Scene, std::any) override {}
  App::Scene scene = App::Scene::Home;
  bool isLoading = false;
};

struct Modals final : App::Modal::IModalSystem {
  App::Modal::AbstractModal* Open(std::shared_ptr<App::Modal::Parameters>) override { return nullptr; }
  void ClosePrevious() override {}
  bool Any() override { return false; }
  bool Exists(const App::Modal::Parameters&) const override { return false; }
  bool Exists(std::string_view) const override { return false; }
  App::Modal::AbstractModal* FindModal(const std::type_info&) const override { return nullptr; }
};

class FeatureSteps : public Testing::EngineTest {
 protected:
  /// Polls once a frame; the number of the poll that passed, or 0.
  int PollsUntil(const StepTest& test, int limit) {
    for (int poll = 1; poll <= limit; ++poll) {
      Step();
      if (test()) return poll;
    }
    return 0;
  }

  static std::string NameOf(const TutorialPtr& step) {
    const AbstractTutorial& lesson = *step;
    return Engine::ShortTypeName(typeid(lesson));
  }

  OutGameData facts_;
  Scenes scenes_;
  Modals modals_;
  StepScreen screen_{facts_, scenes_, modals_, Engine::Stage::Current()};
  Engine::Preferences store_;
  User::Model::UserTutorials done_;
  UseCase::AdditionalTutorialGroupsCreator creator_{facts_, scenes_, modals_, done_, store_, Engine::Stage::Current()};
};

TEST_F(FeatureSteps, AnAnimationWaitPassesOnceItsAnimationHasPlayedAndDoesNotWaitForOneThatEndedBeforeItLooked) {
  Spin& playing = NewRoot("Playing").AddComponent<Spin>();
  playing.isPlaying = true;
  const StepTest afterPlay = AnimationWait(screen_, "Playing");
  EXPECT_EQ(PollsUntil(afterPlay, 120), 0);
  playing.isPlaying = false;
  EXPECT_EQ(PollsUntil(afterPlay, 1), 1);

  NewRoot("Settled").AddComponent<Spin>();
  const StepTest settled = AnimationWait(screen_, "Settled");
  EXPECT_EQ(PollsUntil(settled, 50), 0);
  EXPECT_NE(PollsUntil(settled, 12), 0);

  EXPECT_EQ(PollsUntil(AnimationWait(screen_, "Missing"), 120), 0);
}

TEST_F(FeatureSteps, AnUnlockBadgeIsWaitedForASecondAndOnceItShowsUntilItHasPlayed) {
  EXPECT_NE(PollsUntil(UnlockWait(screen_, "Tab/UnitTab_Unlock"), 62), 0);

  Engine::SceneObject& tab = NewRoot("Tab");
  Engine::SceneObject& badge = Engine::SceneObject::Create("UnitTab_Unlock", tab);
  badge.SetActive(false);
  Spin& unlock = badge.AddComponent<Spin>();
  const StepTest test = UnlockWait(screen_, "Tab/UnitTab_Unlock");
  EXPECT_EQ(PollsUntil(test, 30), 0);
  badge.SetActive(true);
  unlock.isPlaying = true;
  EXPECT_EQ(PollsUntil(test, 120), 0);
  unlock.isPlaying = false;
  EXPECT_EQ(PollsUntil(test, 1), 1);
}

TEST_F(FeatureSteps, TheAwakeningModalGetsThreePollsToShow) {
  struct Case {
    int shownAtPoll;
    int passesAtPoll;
  };
  for (const Case& c : {Case{0, 4}, Case{2, 3}, Case{1, 2}}) {
    const StepTest test = SeenWithinThreePolls(screen_, "ModalGadgetAwakingLevelup");
    Engine::SceneObject* modal = nullptr;
    int passed = 0;
    for (int poll = 1; poll <= 6 && passed == 0; ++poll) {
      if (poll == c.shownAtPoll) modal = &NewRoot("ModalGadgetAwakingLevelup");
      if (test()) passed = poll;
    }
    EXPECT_EQ(passed, c.passesAtPoll) << "shown at " << c.shownAtPoll;
    if (modal) modal->Destroy();
    Step();
  }
}

TEST_F(FeatureSteps, TheSubSkillTabMustBeSeenTwiceOnlyWhenItsBadgeHasPlayed) {
  const auto startOf = [](const TutorialPtr& step) { return [step] { return step->IsStartOK(); }; };
  // No badge within the second: the step starts, once the tab that it points at is there.
  const TutorialPtr withoutBadge = SubSkillEquipTutorials(screen_)[4];
  EXPECT_EQ(PollsUntil(startOf(withoutBadge), 62), 0);
  Engine::SceneObject& plainTab = NewRoot("TabSubSkill");
  EXPECT_EQ(PollsUntil(startOf(withoutBadge), 1), 1);
  plainTab.Destroy();
  Step();

  Engine::SceneObject& tab = NewRoot("TabSubSkill");
  Spin& unlock = Engine::SceneObject::Create("Position", Engine::SceneObject::Create("UnitTab_Unlock", tab)).AddComponent<Spin>();
  unlock.isPlaying = true;
  const TutorialPtr step = SubSkillEquipTutorials(screen_)[4];
  ASSERT_EQ(NameOf(step), "SubSkillEquipTutorial05");
  EXPECT_EQ(PollsUntil(startOf(step), 1), 0);
  tab.SetActive(false);
  unlock.isPlaying = false;
  EXPECT_EQ(PollsUntil(startOf(step), 90), 0);
  tab.SetActive(true);
  EXPECT_EQ(PollsUntil(startOf(step), 1), 1);
}

TEST_F(FeatureSteps, TheGadgetLessonChoosesItsUnitAtTheFirstRead) {
  const std::vector<TutorialPtr> steps = AttachmentEquipTutorials(screen_, nullptr);
  ASSERT_EQ(NameOf(steps[7]), "AttachmentEquipTutorial05");
  EXPECT_EQ(steps[7]->TutorialObjects()->OriginalObjectName, "TeamUnitIcon");
  facts_.SetEquipTargetUnitId("1015001201");
  EXPECT_EQ(steps[7]->TutorialObjects()->OriginalObjectName, "TeamUnitIcon");
}

TEST_F(FeatureSteps, TheLessonsWaitInTheirOrderWithThePanelMissionsLastAndNoWishList) {
  const std::vector<TutorialGroupPtr> groups = creator_.Create();
  std::vector<int> types;
  for (const auto& group : groups) types.push_back(ToNumber(group->TutorialGroupType()));
  EXPECT_THAT(types,
              testing::ElementsAre(13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 12));

  std::vector<std::string> skillLevelUp;
  for (const auto& step : groups[1]->Tutorials()) skillLevelUp.push_back(NameOf(step));
  EXPECT_THAT(skillLevelUp, testing::ElementsAre("SkillQuestEndTutorial01", "SkillLevelUpTutorial01", "SkillLevelUpTutorial02",
                                                 "SkillLevelUpTutorial03", "SkillLevelUpTutorial04", "SkillLevelUpTutorial07",
                                                 "SkillLevelUpTutorial05", "SkillLevelUpTutorial06"));
  EXPECT_NE(creator_.Create()[0]->CurrentTutorial(), groups[0]->CurrentTutorial());
}

TEST_F(FeatureSteps, AGadgetLessonResumedAwayFromTheBattleResultPassesOverTheStepsThatBelongThere) {
  // The app ended after the first step of each: the steps that point at the result screen could never end elsewhere.
  SkipFlags flags(store_);
  flags.Set(SkipFlag::AttachmentQuestEndSkipCondition);
  flags.Set(SkipFlag::SubSkillQuestReleaseSkipCondition);
  struct Case {
    App::Scene scene;
    std::string attachment;
    std::string subSkill;
  };
  for (const Case& c : {Case{App::Scene::Home, "AttachmentEquipTutorial01", "SubSkillQuestStartTutorial01"},
                        Case{App::Scene::InGame, "AttachmentQuestEndTutorial02", "SubSkillQuestReleaseTutorial02"}}) {
    scenes_.scene = c.scene;
    const std::vector<TutorialGroupPtr> groups = creator_.Create();
    EXPECT_EQ(NameOf(groups[6]->CurrentTutorial()), c.attachment);
    EXPECT_EQ(NameOf(groups[7]->CurrentTutorial()), c.subSkill);
  }
}

// The player may leave a won battle's result by any of its buttons while a lesson's step that points at its way on waits to
// start, or as it starts under the loading screen: the step has nothing left to point at, and it ends so that the lesson goes
// on rather than holding the input over the next screen.
TEST_F(FeatureSteps, AStepOnTheResultEndsWhenThePlayerLeavesTheResultAnotherWay) {
  const User::Model::QuestSkipTicket tickets;
  facts_.SetSkillLevelQuest(std::make_shared<Quest::Model::Quest>(Quest::Model::Quest{.QuestSkip = {false, false, 0, tickets}}));
  scenes_.scene = App::Scene::InGame;
  struct Case {
    TutorialPtr step;
    std::string name;
    bool startsFirst;
  };
  const Case cases[] = {
      {QuestStartTutorials(screen_, QuestKind::SkillLevel, nullptr)[0], "SkillQuestReleaseTutorial01", true},
      {QuestStartTutorials(screen_, QuestKind::SubSkill, nullptr)[2], "SubSkillQuestReleaseTutorial03", true},
      {QuestStartTutorials(screen_, QuestKind::SubSkill, nullptr)[2], "SubSkillQuestReleaseTutorial03", false},
      {AttachmentEquipTutorials(screen_, nullptr)[2], "AttachmentQuestEndTutorial03", false},
      {QuestEndTutorial(screen_, QuestKind::ClassLevel, nullptr), "ClassQuestEndTutorial01", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ASSERT_EQ(NameOf(each.step), each.name);
    AbstractTutorial& step = *each.step;
    std::vector<Engine::SceneObject*> result{&NewRoot("Stage_Complete_Animation"), &NewRoot("Stage_ClassLevelItem_1_1")};
    if (each.startsFirst) {
      result.push_back(&NewRoot("ToHomeButton"));
      EXPECT_NE(PollsUntil([&step] { return step.IsStartOK(); }, 3), 0);
      step.Start();
      EXPECT_FALSE(step.IsEnded());
    }
    for (Engine::SceneObject* object : result) object->Destroy();
    Step();
    if (!each.startsFirst) EXPECT_TRUE(step.IsStartOK());
    EXPECT_FALSE(step.TutorialObjects());
    EXPECT_TRUE(step.IsEnded());
  }
}

// The player may leave the home, by the title's question, just as a lesson's screen comes: pictures that showed then would go
// on over the title, and the lesson's next step would wait there, with the input held, for a button of the home.
TEST_F(FeatureSteps, NoLessonOfTheHomeStartsWhileThePlayerLeavesIt) {
  for (const char* marker : {"HomeUpdated", "HomeMenuChanged", "PanelMissionOpenChecked"}) NewRoot(marker);
  struct Case {
    TutorialPtr step;
    std::string name;
    App::Menu menu;
  };
  facts_.SetHasAttachmentsWithRarity2OrHigher(true);
  const Case cases[] = {
      {PanelMissionTutorials(screen_)[0], "PanelMissionTutorial01", App::Menu::Home},
      {GachaMenuOpenTutorial(screen_), "GachaMenuOpenTutorial01", App::Menu::Gacha},
      {AttachmentRarityUpTutorial(screen_), "AttachmentRarityUpTutorial01", App::Menu::Team},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ASSERT_EQ(NameOf(each.step), each.name);
    facts_.SetMenuName(EnumName(each.menu));
    scenes_.isLoading = true;
    EXPECT_EQ(PollsUntil([&each] { return each.step->IsStartOK(); }, 3), 0);
    scenes_.scene = App::Scene::Title;
    scenes_.isLoading = false;
    EXPECT_EQ(PollsUntil([&each] { return each.step->IsStartOK(); }, 3), 0);
    scenes_.scene = App::Scene::Home;
    EXPECT_EQ(PollsUntil([&each] { return each.step->IsStartOK(); }, 1), 1);
  }
}

// The campaign modal keeps its own close while the panel missions' last step points into it: it opened before the step locked
// the screen. A player who closes it while it opens, or once the step points at its panel, takes the step's target away; the
// step ends with it, so that neither its frame nor its hold on the input outlives the modal.
TEST_F(FeatureSteps, ThePanelMissionStepEndsWhenThePlayerClosesTheCampaignUnderIt) {
  for (const bool startsFirst : {true, false}) {
    SCOPED_TRACE(startsFirst ? "closed once pointed at" : "closed while opening");
    const TutorialPtr step = PanelMissionTutorials(screen_)[2];
    ASSERT_EQ(NameOf(step), "PanelMissionTutorial03");
    Engine::SceneObject& modal = NewRoot("ModalCampaign");
    Spin& opening = modal.AddComponent<Spin>();
    Engine::SceneObject::Create("PanelMissionButton(Clone)", modal);
    opening.isPlaying = true;
    EXPECT_EQ(PollsUntil([&step] { return step->IsStartOK(); }, 3), 0);
    if (startsFirst) {
      opening.isPlaying = false;
      EXPECT_EQ(PollsUntil([&step] { return step->IsStartOK(); }, 1), 1);
      step->Start();
      ASSERT_TRUE(step->TutorialObjects());
      EXPECT_FALSE(step->IsEnded());
    }
    modal.Destroy();
    if (!startsFirst) EXPECT_NE(PollsUntil([&step] { return step->IsStartOK(); }, 62), 0);
    Step();
    EXPECT_FALSE(step->TutorialObjects());
    EXPECT_TRUE(step->IsEnded());
  }
}

}  // namespace
}  // namespace Vorlan::Domain::Tutorial::System::Model
