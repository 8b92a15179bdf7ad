#include "Domain/User/Model/QuestAids.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/BattleReward/View/Victory.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Presentation::BattleReward::View {
namespace {

class VictoryTest : public Testing::EngineTest {
 protected:
  /// The victory, drawn, as it begins to show `won_`, which the showing reads as it goes.
  Victory& ShowWon() {
    auto& victory = Build<Victory>(R"(<Canvas><Include src="Prefabs/InGame/Result/Victory"/></Canvas>)");
    victory.Construct(sounds_);
    host_.Show();
    Start(lifetime_, victory.ShowInGameResult(won_));
    return victory;
  }

  Testing::RecordedSounds sounds_;
  WonBattle won_{.Battle = Domain::SceneDTO::ToInGameDTO::AsTutorial()};
};

// The backdrop that darkens the battle after the banner covers the whole screen; its pixels are made while the banner plays,
// so the frames that fade it in are drawn at once.
TEST_F(VictoryTest, TheBackdropAfterTheBannerIsMadeWhileTheBannerPlays) {
  auto& victory = ShowWon();
  const auto backdrop = [&victory] {
    return victory.Object().FindIf([](Engine::SceneObject& each) { return each.Name() == "Shade"; });
  };
  for (int frame = 0; frame < 600 && !backdrop(); ++frame) {
    Step();
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
  }
  ASSERT_NE(backdrop(), nullptr);
  // It comes in from the dark that the banner left.
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the backdrop's fade waited for it.";
    Step();
    host_.Show();
  }
}

// The banner takes the battle into the dark and goes; only then does the black screen take its place.
TEST_F(VictoryTest, TheBlackScreenComesOnceTheBannerHasGone) {
  auto& victory = ShowWon();
  const auto named = [&victory](std::string_view name) {
    return victory.Object().FindIf([name](Engine::SceneObject& each) { return each.Name() == name; }, Engine::Inactive::Include);
  };
  Engine::SceneObject* const cover = victory.Object().FindIf(
      [](Engine::SceneObject& each) { return each.GetComponent<Engine::ScreenCover>() != nullptr; }, Engine::Inactive::Include);
  Engine::SceneObject* const veil = named("Veil");
  ASSERT_NE(cover, nullptr);
  ASSERT_NE(veil, nullptr);
  const Engine::SceneObject& banner = *veil->Parent();
  for (int frame = 0; frame < 1200 && !cover->ActiveSelf(); ++frame) Step();
  ASSERT_TRUE(cover->ActiveSelf());
  EXPECT_FALSE(banner.ActiveSelf());
}

// The banner's first frame is made in it; what comes in after, the glow behind the word from smaller than it rests, is made
// meanwhile.
TEST_F(VictoryTest, WhatTheBannerBringsInLaterIsMadeWhileItComesIn) {
  ShowWon();
  StepDrawnAndMade(1);
  ExpectNoFrameHeld(60, "the banner");
}

// A star of a clear rank shows only once the banner has come in, held ones fading in and new ones stamped: its pixels are made
// while the banner plays, so its first frame is drawn at once.
TEST_F(VictoryTest, TheClearRanksStarsAreMadeWhileTheBannerPlays) {
  won_.Detail.ClearMissions = std::vector<int>{1, 0, 0};
  won_.Detail.BattleResultInfo.UpdateClearRank = {2};
  auto& victory = ShowWon();
  // A lit star is an animated picture in the banner's row of places.
  const auto star = [&victory] {
    return victory.Object().FindIf([](Engine::SceneObject& each) {
      const Engine::SceneObject* place = each.Parent();
      return place && place->Parent() && place->Parent()->Name() == "Places" && each.GetComponent<Engine::Animator>();
    });
  };
  for (int frame = 0; frame < 600 && !star(); ++frame) {
    Step();
    if (star()) break;
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
  }
  ASSERT_NE(star(), nullptr);
  // They fade in with the row, and the new one is stamped.
  for (int frame = 0; frame < 30; ++frame) {
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the stars waited for them.";
    Step();
  }
}

// A new record pops up once the banner and the stars have gone, its letters swelling in: they cannot be made aside, and are
// made while the darkened battle waits for it, so that the frames that bring it in make none.
TEST_F(VictoryTest, ANewRecordsLettersAreMadeBeforeItPopsUp) {
  won_.Detail.PrevRecord = 95;
  won_.Detail.LatestRecord = 83;
  const Domain::User::Model::QuestSkipTicket tickets;
  won_.Quest = std::make_shared<Domain::Quest::Model::Quest>(
      Domain::Quest::Model::Quest{.QuestSkip = {false, false, 0, tickets}, .AutoQuestLapRankGroup = {.Rank = 2}});
  auto& victory = ShowWon();
  Engine::SceneObject* const record = victory.Object().Find("NewRecord");
  ASSERT_NE(record, nullptr);
  for (int frame = 0; frame < 1200 && !record->ActiveInHierarchy(); ++frame) {
    host_.Show();
    Engine::RasterJobs::WaitUntilIdle();
    Step();
  }
  ASSERT_TRUE(record->ActiveInHierarchy());
  const std::uint64_t made = Testing::Pictures::MadeByFrames();
  for (int frame = 0; frame < 40; ++frame) {
    host_.Show();
    EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the new record waited for its pictures, " << frame << " frames in.";
    Engine::RasterJobs::WaitUntilIdle();
    Step();
  }
  EXPECT_EQ(Testing::Pictures::MadeByFrames(), made) << "The frames that brought the new record in made its letters.";
}

}  // namespace
}  // namespace Vorlan::Presentation::BattleReward::View
