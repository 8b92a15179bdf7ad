#include "Engine/Storage/Preferences.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"
#include "Support/Battle/IntroBattle.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Testing {
namespace {

namespace View = Presentation::InGame::View;

/// A cut-in of two sounds over three signals, with a skip button and, if asked for, a movie.
class SpecialSkillCutinTest : public EngineTest {
 protected:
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
    cutin.Initialize(sounds_, preferences_, state);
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
  StepSeconds(1);
  EXPECT_EQ(sounds_.effects, (std::vector<std::string>{"Se/A", "Se/B"}));
  EXPECT_EQ(finished_, 1);
  EXPECT_FALSE(cutin.Object().ActiveSelf());

  cutin.Play();
  StepSeconds(1);
  EXPECT_EQ(sounds_.effects.size(), 4U);
  EXPECT_EQ(finished_, 2);
}

TEST_F(SpecialSkillCutinTest, ASkipEndsItAtOnceButTheFirstBattleHasNoSkip) {
  auto& cutin = Make("");
  cutin.Play();
  Step();
  robot_.Tap("SkipButton");
  EXPECT_EQ(finished_, 1);
  EXPECT_FALSE(cutin.IsPlaying());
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
  AllowErrorLog("NoSuchMovie");
  ExpectErrorLog("The cut-in's movie Movie/NoSuchMovie could not be loaded.");
  auto& cutin = Make("NoSuchMovie");
  EXPECT_EQ(cutin.VideoFilePath(), "Movie/NoSuchMovie");
  cutin.Play();
  StepSeconds(3);
  EXPECT_EQ(finished_, 1);
  EXPECT_FALSE(cutin.IsPlaying());
}

}  // namespace
}  // namespace Vorlan::Testing
