#include "App/TouchSystem/ITouchEnableManager.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Engine/Graphics/TextureCache.h"
#include "Installation/Frame/MenuFramesFixture.h"
#include "Presentation/Menu/QuestMenu/View/QuestDetail.h"

namespace Vorlan::Testing {
namespace {

using Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable;
using Presentation::Menu::QuestMenu::View::QuestDetail;
using Presentation::Menu::QuestMenu::View::QuestReward;

/// A veteran at the quest's detail of the first main quest, every frame drawn.
class TeamChoiceTest : public MenuFramesTest {
 protected:
  void OpenQuestList() {
    OpenHome();
    for (const char* target : {"GlobalMenuButton_Quest", "QuestGenre1", "メイン・ノーマル", "QuestChapter1"}) {
      drawn_.Wait(target);
      drawn_.Tap(target);
    }
    drawn_.Wait("Quest1");
  }

  [[nodiscard]] static QuestDetail& Detail() {
    return *Engine::Stage::Current().FindComponent<QuestDetail>(Engine::Inactive::Include);
  }

  /// The first row of the detail's rewards, to tell a page laid out once from one filled again.
  [[nodiscard]] static Engine::Handle<QuestReward> FirstReward() {
    const auto rows = Detail().Object().GetComponentsInChildren<QuestReward>(Engine::Inactive::Include);
    return rows.empty() ? Engine::Handle<QuestReward>() : Engine::Handle<QuestReward>(rows.front());
  }

  void OpenQuestDetail() {
    OpenQuestList();
    drawn_.Tap("Quest1");
    drawn_.Wait("Main_Chapter1_Quest1");
    drawn_.StepSeconds(1);
  }
};

// The team choice opens at a tap, showing the current team's heroes with their marks and the empty slots' "+", which it would
// otherwise make in the frame that first shows them. They are made while the quest's detail shows, every time it shows, as
// what was made for one opening has gone by the next.
TEST_F(TeamChoiceTest, TheTeamChoiceIsMadeWhileTheQuestsDetailShows) {
  OpenQuestDetail();
  robot_.Tap("SelectButton");
  ExpectNoFrameHeld(10, "the team choice");
  drawn_.Wait("EditStartButton");
  drawn_.Tap("BackButton");
  drawn_.Wait("SelectButton");
  // Long enough for the team choice's pictures to go.
  drawn_.StepSeconds(15);
  drawn_.Tap("BackButton");
  drawn_.Wait("Quest1");
  drawn_.Tap("Quest1");
  drawn_.Wait("Main_Chapter1_Quest1");
  drawn_.StepSeconds(1);
  robot_.Tap("SelectButton");
  ExpectNoFrameHeld(10, "the team choice opened again");
}

// The quest's detail opens at a tap on the list, showing its enemies' faces and marks and its rewards, which it would otherwise
// make in the frame that first shows them. They are made while the list shows, with the last open quest, and serve any other.
TEST_F(TeamChoiceTest, TheQuestsDetailIsMadeWhileTheListShows) {
  OpenQuestList();
  drawn_.StepSeconds(1);
  robot_.Tap("Quest1");
  ExpectNoFrameHeld(10, "the quest's detail");
  drawn_.Wait("Main_Chapter1_Quest1");
}

// A return to a quest's detail readies the page, hidden, in the frames before it shows it: it shows as it was laid out, rather
// than filled again, and its first frames wait for nothing. Shown later, it shows what the quest holds by then.
TEST_F(TeamChoiceTest, ADetailReadiedAheadShowsAsItWasLaidOutWithItsPicturesBegun) {
  OpenQuestList();
  drawn_.StepSeconds(1);
  auto& detail = Detail();
  const auto quest = Get<Domain::Quest::UseCase::IQuestService>().GetQuest(Domain::Master::Model::QuestType::Main, 1, 1);
  ASSERT_TRUE(quest);
  detail.Prefetch(quest);
  const auto laidOut = FirstReward();
  ASSERT_TRUE(laidOut);
  // The route shows the page in the frame after those that ready it; what they began has been made by then.
  drawn_.Step(IQuestDetailRenderable::ReadyFrames - 1);
  Engine::TextureCache::WaitForRasters();
  detail.Show(quest);
  ExpectNoFrameHeld(10, "the quest's detail readied ahead");
  EXPECT_TRUE(laidOut) << "the page was filled again";

  detail.Hide();
  detail.Prefetch(quest);
  drawn_.Step(IQuestDetailRenderable::ReadyFrames + 1);
  quest->RecommendPower = 123456;
  detail.Show(quest);
  drawn_.Step();
  EXPECT_THAT(Sight::TextsOf(detail.Object()), testing::Contains("123,456"));
}

// The list readies the detail with its last open quest. A tap on another readies the detail with that one in the frames after
// the tap, the list showing and the input held meanwhile, rather than filling it and making its letters in the tap's frame;
// the detail then shows as it was laid out.
TEST_F(TeamChoiceTest, ATapOnAQuestNotReadiedAheadReadiesItsDetailOverFramesBeforeItShows) {
  OpenQuestList();
  drawn_.StepSeconds(1);
  drawn_.Tap("Quest1");
  ASSERT_FALSE(Detail().Object().ActiveSelf()) << "the detail showed in the frames of the tap";
  const auto laidOut = FirstReward();
  ASSERT_TRUE(laidOut);
  EXPECT_FALSE(Get<App::TouchSystem::ITouchEnableStatus>().IsEnabled());
  ASSERT_TRUE(drawn_.StepUntil([] { return Detail().Object().ActiveSelf(); }, 0.2F));
  EXPECT_TRUE(laidOut) << "the page was filled again";
  EXPECT_TRUE(Get<App::TouchSystem::ITouchEnableStatus>().IsEnabled());
  drawn_.Wait("Main_Chapter1_Quest1");
}

}  // namespace
}  // namespace Vorlan::Testing
