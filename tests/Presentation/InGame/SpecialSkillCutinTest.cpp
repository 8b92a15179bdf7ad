/*
 * Plays the special skill's cut-in and checks how it ends: by itself, by a skip, or through a
 * movie that fails or is still loading. Each cut-in is built from XML, initialised and then
 * played, and stepping the frames drives its sequence, whose events take sounds from a queue. An
 * ending has to be reported once, since the battle waits for it. The last test checks that
 * pictures drawn ahead fit the frames shown later.
 */
#include "Engine/Content/ContentSystem.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Image.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"
#include "Support/Battle/IntroBattle.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/Content.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/NotedSprite.h"
#include "Support/Screen/Pictures.h"

namespace Vorlan::Testing {
namespace {

namespace View = Presentation::InGame::View;

/// A cut-in of two sounds over three signals, with a skip button and, if asked for, a movie.
class SpecialSkillCutinTest : public EngineTest {
 protected:
  // Builds a fresh cut-in on each call, initialised but not yet playing. An empty name means no
  // movie, and a null state means a battle without a tutorial. Every cut-in made here adds to the
  // same finished_ counter.
  View::SpecialSkillCutinAnimator& Make(std::string_view video,
                                        const Domain::InGame::Model::IInGameTutorialState* state = nullptr) {
    auto& cutin = Build<View::SpecialSkillCutinAnimator>(fmt::format(R"(
      <Canvas><Object name="Cutin" component="SequencePlayer SpecialSkillCutinAnimator" seClips="Se/A, Se/B" videoName="{}">
        <sequence duration="0.5">
          <event at="0.1" name="PlaySeAndDequeue"/><event at="0.2" name="PlaySeAndDequeue"/>
          <event at="0.3" name="PlaySeAndDequeue"/>
        </sequence>
        <Object id="cutinViews" name="Band"/>
        <Object id="skipButton" name="SkipButton" component="Button" size="100"/>
        <Image id="videoImage" name="Video" anchor="fill"/>
      </Object></Canvas>)",
                                                                     video));
    cutin.Initialize(sounds_, preferences_, Engine::ContentSystem::Current(), state);
    cutin.OnFinishPlayVideo().Subscribe(lifetime_, [this] { ++finished_; });
    return cutin;
  }

  RecordedSounds sounds_;
  Engine::Preferences store_;
  Domain::User::Model::UserPreferences preferences_{store_};
  int finished_ = 0;
};

TEST_F(SpecialSkillCutinTest, PlaysItsSoundsInOrderOnceEachAndStartsAfreshWithAFullQueue) {
  auto& cutin = Make("");
  EXPECT_FALSE(cutin.Object().ActiveSelf());
  cutin.Play();
  cutin.Play();  // Ignored while it plays.
  // The sequence lasts half a second, so this reaches its end. Its third sound event comes when
  // both sounds are gone and must add nothing.
  StepSeconds(1);
  EXPECT_EQ(sounds_.effects, (std::vector<std::string>{"Se/A", "Se/B"}));
  EXPECT_EQ(finished_, 1);
  EXPECT_FALSE(cutin.Object().ActiveSelf());

  // Replaying fills the queue again: two more sounds make four.
  cutin.Play();
  StepSeconds(1);
  EXPECT_EQ(sounds_.effects.size(), 4U);
  EXPECT_EQ(finished_, 2);
}

TEST_F(SpecialSkillCutinTest, ASkipEndsItAtOnceButTheFirstBattleHasNoSkip) {
  auto& cutin = Make("");
  cutin.Play();
  Step();
  // Tapped after a single frame, before the first sound event at 0.1.
  robot_.Tap("SkipButton");
  EXPECT_EQ(finished_, 1);
  EXPECT_FALSE(cutin.IsPlaying());
  // Runs past the time where the sequence would have ended, to show that the skipped one neither
  // reports a second end nor plays its sounds late.
  StepSeconds(1);
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(sounds_.effects.empty());

  IntroBattle intro;
  auto& guided = Make("", &intro);
  guided.Play();
  Step();
  EXPECT_FALSE(guided.Object().Find("SkipButton")->ActiveSelf());
}

TEST_F(SpecialSkillCutinTest, AMovieThatCannotBeLoadedEndsTheCutInInsteadOfHoldingTheBattle) {
  // Both log expectations are set before Play, because the failure is written while the frames are
  // stepped.
  AllowErrorLog("NoSuchMovie");
  ExpectErrorLog("The cut-in's movie Movie/NoSuchMovie could not be loaded.");
  auto& cutin = Make("NoSuchMovie");
  EXPECT_EQ(cutin.VideoFilePath(), "Movie/NoSuchMovie");
  cutin.Play();
  // Without an end on failure, a cut-in that waits for its movie would still be playing here.
  StepSeconds(3);
  EXPECT_EQ(finished_, 1);
  EXPECT_FALSE(cutin.IsPlaying());
}

// Skipped once its movie plays, the cut-in ends quietly; skipped while the movie still loads, it tells that the load was cut off.
TEST_F(SpecialSkillCutinTest, ASkipWhileItsMovieLoadsTellsOfTheInterruptedLoad) {
  // Mounted under the name that the cut-in derives from videoName: Cutin becomes Movie/Cutin.
  MountContent({{"Movie/Cutin.mp4", Engine::Assets::Read("Movie/Sample.mp4").value()}});
  int started = 0;
  // The quiet case goes first, while the interrupted one has not yet written its message.
  for (const bool whileLoading : {false, true}) {
    SCOPED_TRACE(whileLoading);
    auto& cutin = Build<View::SpecialSkillCutinAnimator>(R"(
      <Canvas><Object name="Cutin" component="SequencePlayer SpecialSkillCutinAnimator" videoName="Cutin">
        <sequence duration="0.01"/>
        <Image id="videoImage" name="Video" anchor="fill"/>
      </Object></Canvas>)");
    cutin.Initialize(sounds_, preferences_, Engine::ContentSystem::Current());
    cutin.OnStartPlayVideo().Subscribe(lifetime_, [&started] { ++started; });
    cutin.Play();
    Step();  // The sequence is over: the movie is awaited.
    // Waits for the signal and not for a fixed number of frames, as loading takes an uncertain
    // time.
    if (!whileLoading) ASSERT_TRUE(robot_.StepUntil([&started] { return started == 1; }));
    cutin.Skip();
    Step();
    EXPECT_FALSE(cutin.IsPlaying());
    EXPECT_EQ(WasLogged("読み込みが中断されました。再生を中断します"), whileLoading);
    // Takes away the whole canvas, so that the next round starts without the old cut-in.
    cutin.Object().Parent()->Destroy();
    Step();
  }
  // One start over both rounds: the interrupted movie never began.
  EXPECT_EQ(started, 1);
}

// Readied while the skill is aimed, as its first frames pose it: a band that grows from nothing and a hero that sweeps in from
// off the screen, both where they ended the last time.
TEST_F(SpecialSkillCutinTest, ItsPicturesAreMadeAheadAsItsFirstFrameShowsThem) {
  // At time 0 the band has no height and the hero stands 400 to the left; at the end the band is
  // flat again and the hero is at 2000. Preparing from the pose left by the last run, or at a
  // scale of 0, would give pictures of no use.
  auto& cutin = Build<View::SpecialSkillCutinAnimator>(R"(
    <Canvas><Object name="Cutin" component="SequencePlayer SpecialSkillCutinAnimator" anchor="fill">
      <sequence duration="0.5">
        <track target="Band" scaleY="0: 0; 0.2: 1; 0.5: 0"/>
        <track target="Hero" x="0: -400; 0.2: 0; 0.5: 2000"/>
      </sequence>
      <Image name="Band" anchor="0.5 0.5" size="160 40"/>
      <Image name="Hero" anchor="0.5 0.5" size="80 80"/>
    </Object></Canvas>)");
  cutin.Initialize(sounds_, preferences_, Engine::ContentSystem::Current());
  const auto band = std::make_shared<NotedSprite>();
  const auto hero = std::make_shared<NotedSprite>();
  cutin.Object().Find("Band")->Require<Engine::Image>().SetSprite(band);
  cutin.Object().Find("Hero")->Require<Engine::Image>().SetSprite(hero);
  host_.Show();
  for (const int play : {1, 2}) {
    SCOPED_TRACE(play);
    cutin.Prefetch();
    // Pictures are made by background jobs; counting before they are idle would give a chance
    // result.
    Engine::RasterJobs::WaitUntilIdle();
    // One entry more for each round: Prefetch made the picture once.
    EXPECT_THAT(band->Threads(), testing::SizeIs(play));
    EXPECT_THAT(hero->Threads(), testing::SizeIs(play));
    // Preparing must not bring the cut-in into view.
    EXPECT_FALSE(cutin.Object().ActiveSelf());

    cutin.Play();
    // These frames fall in the band's growth, where a picture made for the current scale would
    // have to be made anew each time.
    for (int frame = 0; frame < 5; ++frame) {
      Step();
      host_.Show();
      EXPECT_FALSE(host_.IsHoldingFrame()) << "A frame of the cut-in waited for its pictures.";
    }
    // Still the count from before Play, so the frames used the prepared pictures.
    EXPECT_THAT(band->Threads(), testing::SizeIs(play)) << "The band was made again, at another scale.";
    EXPECT_THAT(hero->Threads(), testing::SizeIs(play));
    StepSeconds(1);
    EXPECT_FALSE(cutin.IsPlaying());
    // Long enough unseen that its pixels are let go.
    for (std::uint64_t frame = 0; frame <= Testing::Pictures::KeptUndrawnFrames + 1; ++frame) host_.Show();
  }
}

}  // namespace
}  // namespace Vorlan::Testing
