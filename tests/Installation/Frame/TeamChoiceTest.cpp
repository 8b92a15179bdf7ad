#include "App/TouchSystem/ITouchEnableManager.h"
#include "Core/Format.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestRenderPorts.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Image.h"
#include "Installation/Frame/MenuFramesFixture.h"
#include "Presentation/Menu/QuestMenu/Presenter/QuestStart.h"
#include "Presentation/Menu/QuestMenu/View/DeckSelect.h"
#include "Presentation/Menu/QuestMenu/View/QuestDetail.h"
#include "Support/Screen/GatedSprite.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Testing {
namespace {

using Domain::Menu::QuestMenu::UseCase::IQuestDetailRenderable;
using Presentation::Menu::QuestMenu::View::DeckSelect;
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

  [[nodiscard]] static DeckSelect& Deck() {
    return *Engine::Stage::Current().FindComponent<DeckSelect>(Engine::Inactive::Include);
  }

  /// The rows of the team choice, which its readying begins a part at a time.
  [[nodiscard]] static Engine::SceneObject* DeckRows() {
    return Deck().Object().FindIf([](auto& object) { return object.Name() == "DeckSelectObject"; }, Engine::Inactive::Include);
  }

  /// An image in `part` for a picture whose pixels are made only once it is let.
  static Engine::Image& GatedImageIn(Engine::SceneObject& part) {
    Engine::SceneObject& gated = Engine::SceneObject::Create("Gated", part);
    gated.SetSize({40, 40});
    return gated.AddComponent<Engine::Image>();
  }

  /// Presses the team choice and lets go of it a frame later, as a finger does, waiting for nothing that the press opens.
  void PressTeamChoice() {
    const auto at = Robot::PointOf("SelectButton");
    ASSERT_TRUE(at);
    Engine::EventSystem::Current().GetInput().PointerDown(*at);
    drawn_.Step();
    Engine::EventSystem::Current().GetInput().PointerUp(*at);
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
  Engine::RasterJobs::WaitUntilIdle();
  detail.Show(quest);
  ExpectNoFrameHeld(10, "the quest's detail readied ahead");
  EXPECT_TRUE(laidOut) << "the page was filled again";

  detail.Hide();
  detail.Prefetch(quest);
  drawn_.Step(IQuestDetailRenderable::ReadyFrames + 1);
  quest->RecommendPower = 123456;
  detail.Show(quest);
  drawn_.Step();
  EXPECT_THAT(Sight::TextsOf(detail.Object()), testing::Contains("123456"));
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

// The team choice is readied in parts: laid out in the frame of the call, and begun a part a frame after it, so that no frame
// lays it out and begins all of its pixels. Each part carries a picture here whose pixels are made only once it is let, so
// that what has been begun can be told from what has not.
TEST_F(TeamChoiceTest, TheTeamChoiceIsReadiedAPartAFrame) {
  OpenQuestList();
  drawn_.StepSeconds(1);
  DeckSelect& deck = Deck();
  Engine::SceneObject* rows = DeckRows();
  ASSERT_TRUE(rows);
  std::vector<std::shared_ptr<GatedSprite>> parts;
  for (Engine::SceneObject* row : rows->Children()) {
    const bool isTeams = row->FindIf([](auto& object) { return object.Name() == "DeckTeamObject"; }, Engine::Inactive::Include);
    for (Engine::SceneObject* part :
         isTeams ? std::vector(row->Children().begin(), row->Children().end()) : std::vector<Engine::SceneObject*>{row}) {
      parts.push_back(std::make_shared<GatedSprite>(Format("Part{0}", parts.size())));
      GatedImageIn(*part).SetSprite(parts.back());
    }
  }
  ASSERT_EQ(parts.size(), 4);
  const auto begun = [&parts] {
    return std::ranges::count_if(parts, [](const auto& part) { return Testing::Pictures::IsMaking(*part); });
  };
  deck.Prefetch();
  EXPECT_EQ(begun(), 0) << "parts were begun in the frame of the call";
  const int frames = deck.FramesToReady();
  for (int frame = 1; frame < frames; ++frame) {
    host_.Step();
    EXPECT_EQ(begun(), std::min<int>(frame, 4)) << "after " << frame << " frames";
  }
  for (const auto& part : parts) part->Open();
  Engine::RasterJobs::WaitUntilIdle();
  host_.Step();
  EXPECT_EQ(deck.FramesToReady(), 0);
}

// A tap on the team choice as soon as the detail shows comes while the choice is still being readied. The detail stays, the
// input held, until it has been, and the choice then shows in frames that wait for none of its pictures.
TEST_F(TeamChoiceTest, ATapOnTheTeamChoiceAsTheDetailShowsWaitsForItsReadying) {
  OpenQuestList();
  drawn_.StepSeconds(1);
  drawn_.Tap("Quest1");
  drawn_.Wait("Main_Chapter1_Quest1");
  const auto at = Robot::PointOf("SelectButton");
  ASSERT_TRUE(at);
  Engine::EventSystem::Current().GetInput().PointerDown(*at);
  StepDrawnAndMade(2);
  Engine::EventSystem::Current().GetInput().PointerUp(*at);
  DeckSelect& deck = Deck();
  ASSERT_GT(deck.FramesToReady(), 1) << "the tap came after the readying";
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the team choice waited for its pictures, " << frame << " frames in.";
    Engine::RasterJobs::WaitUntilIdle();
    if (frame > 0) continue;
    EXPECT_FALSE(deck.Object().ActiveSelf()) << "the team choice showed in the frame of the tap";
    EXPECT_TRUE(Detail().Object().ActiveSelf());
    EXPECT_FALSE(Get<App::TouchSystem::ITouchEnableStatus>().IsEnabled());
  }
  EXPECT_TRUE(deck.Object().ActiveSelf());
  EXPECT_FALSE(Detail().Object().ActiveSelf());
  EXPECT_TRUE(Get<App::TouchSystem::ITouchEnableStatus>().IsEnabled());
}

// On a busy machine what the readying began may not be made as it ends. A tap then waits for it, the detail up and the input
// held, and half a second at most, so that a picture that does not come holds nothing for ever. A picture in the choice whose
// pixels are made only once it is let stands for it.
TEST_F(TeamChoiceTest, ATapOnTheTeamChoiceWaitsForThePicturesThatItsReadyingBegan) {
  OpenQuestList();
  drawn_.StepSeconds(1);
  DeckSelect& deck = Deck();
  Engine::SceneObject* rows = DeckRows();
  ASSERT_TRUE(rows);
  Engine::Image& image = GatedImageIn(*rows->Children().back());
  const auto& touch = Get<App::TouchSystem::ITouchEnableStatus>();
  for (const bool comes : {true, false}) {
    SCOPED_TRACE(comes ? "a picture that comes" : "one that does not");
    const auto gated = std::make_shared<GatedSprite>();
    image.SetSprite(gated);
    drawn_.Tap("Quest1");
    drawn_.Wait("SelectButton");
    ASSERT_TRUE(drawn_.StepUntil([&] { return Testing::Pictures::IsMaking(*gated); }, 1));
    drawn_.Step(10);
    PressTeamChoice();
    drawn_.Step(10);
    EXPECT_FALSE(deck.Object().ActiveSelf()) << "the team choice showed before its pictures were made";
    EXPECT_TRUE(Detail().Object().ActiveSelf());
    EXPECT_FALSE(touch.IsEnabled());
    if (comes) {
      gated->Open();
      Engine::RasterJobs::WaitUntilIdle();
      ExpectNoFrameHeld(2, "the team choice");
    } else {
      // Not drawn, as a frame that showed the picture would wait for it.
      for (int frame = 0;
           frame < 60 * Presentation::Menu::QuestMenu::Presenter::QuestDetail::MostOpenDeckWait && !deck.Object().ActiveSelf();
           ++frame)
        host_.Step();
      gated->Open();
    }
    EXPECT_TRUE(deck.Object().ActiveSelf()) << "it waited for ever";
    EXPECT_TRUE(touch.IsEnabled());
    Engine::RasterJobs::WaitUntilIdle();
    drawn_.Tap("BackButton");
    drawn_.Wait("SelectButton");
    drawn_.Tap("BackButton");
    drawn_.Wait("Quest1");
  }
}

// The tap waits for nothing that the workers make for anything else: a picture begun aside elsewhere, whose pixels come only
// once it is let, is still being made as the choice shows.
TEST_F(TeamChoiceTest, ATapOnTheTeamChoiceWaitsForNoPictureOfAnotherView) {
  OpenQuestDetail();
  Engine::RasterJobs::WaitUntilIdle();
  const auto elsewhere = std::make_shared<GatedSprite>("Elsewhere");
  Testing::Pictures::Begin(*elsewhere, 1);
  ASSERT_TRUE(Testing::Pictures::IsMaking(*elsewhere));
  PressTeamChoice();
  drawn_.Step(2);
  EXPECT_TRUE(Testing::Pictures::IsMaking(*elsewhere));
  EXPECT_TRUE(Deck().Object().ActiveSelf()) << "the team choice waited for a picture of another view";
  EXPECT_TRUE(Get<App::TouchSystem::ITouchEnableStatus>().IsEnabled());
  elsewhere->Open();
  Engine::RasterJobs::WaitUntilIdle();
}

}  // namespace
}  // namespace Vorlan::Testing
