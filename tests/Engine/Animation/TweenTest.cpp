/*
 * Checks tweens by stepping the frame loop by hand and reading what they wrote. Ramp() starts a
 * linear tween that writes into value_, and count_ adds up completions in completions_, so a test
 * compares both with what the elapsed time demands. Step(n) runs n frames of a sixtieth of a
 * second, while host_.Step(seconds) passes a whole span in one go.
 */
#include "Engine/Animation/Tweens.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Engine {
namespace {

using Testing::NewRoot;

class TweenTest : public Testing::EngineTest {
 protected:
  Tween Ramp(float from, float to, float seconds) {
    return Tween::Value(FrameLoop::Current(), lifetime_, from, to, seconds, [this](float value) { value_ = value; })
        .SetEase(Ease::Linear);
  }

  // Lies outside the ranges the tests ramp over, so a tween that has not written yet can be told
  // from one at 0.
  float value_ = -1;
  int completions_ = 0;
  std::function<void()> count_ = [this] { ++completions_; };
};

TEST(Ease, EachFormHasItsShape) {
  const std::pair<Ease, float> atAQuarter[] = {{Ease::Step, 0},           {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},
                                               {Ease::OutCubic, 0.5781f}, {Ease::InOutSine, 0.1464f}, {Ease::OutBack, 0.8174f}};
  for (const auto& [ease, progress] : atAQuarter) EXPECT_NEAR(Eased(ease, 0.25f), progress, 1e-4) << EnumName(ease);
}

TEST_F(TweenTest, WaitsRunsAndCompletesOnceOnItsExactValue) {
  const Tween tween = Ramp(0, 0.7f, 0.5f).SetDelay(0.25f).OnComplete(count_);
  // The delay lasts 15 frames, so nothing is written after 14. After 30 the tween is 0.25 s into
  // its 0.5 s, at half of 0.7; after 45 it must give 0.7f exactly.
  Step(14);
  EXPECT_EQ(value_, -1);
  Step(16);
  EXPECT_NEAR(value_, 0.35, 1e-4);
  Step(15);
  EXPECT_EQ(value_, 0.7f);
  EXPECT_FALSE(tween.IsActive());
  tween.Complete();
  EXPECT_EQ(completions_, 1);
}

TEST_F(TweenTest, AnEndlessYoyoPausesAndRestartsInUnscaledTime) {
  FrameLoop::Current().SetTimeScale(0);
  const Tween tween = Ramp(0, 60, 1).SetLoops(Tween::Forever, LoopMode::Yoyo).SetTimeMode(TimeMode::Unscaled);
  // One unit a frame: 60 frames up and 10 back give 50, which the pause holds. Restart() writes 0
  // at once and also lifts the pause.
  Step(70);
  tween.Pause();
  Step(10);
  EXPECT_NEAR(value_, 50, 1e-3);
  tween.Restart();
  EXPECT_EQ(value_, 0);
  Step(5);
  EXPECT_NEAR(value_, 5, 1e-3);
}

TEST_F(TweenTest, ASequenceMissesNoStepInALongFrame) {
  SceneObject& object = NewRoot("Arrow");
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(object.AnchoredPosition().x); };
  Tween::Sequence(FrameLoop::Current(), lifetime_)
      .Append(Tweens::AnchoredX(lifetime_, object, 10, 0.1f).OnComplete(note))
      .Join(Ramp(0, 1, 0.2f))
      .AppendInterval(0.1f)
      .Append(Tweens::AnchoredX(lifetime_, object, 30, 0.2f).SetEase(Ease::Linear))
      .AppendCallback(note)
      .SetLoops(2)
      .OnComplete(count_);
  // A round lasts 0.5 s: 0.2 for the first move and the longer ramp joined to it, 0.1 of waiting,
  // 0.2 for the second move. So 0.4 s is halfway from 10 to 30.
  host_.Step(0.4f);
  EXPECT_NEAR(object.AnchoredPosition().x, 20, 1e-3);
  host_.Step(5);
  EXPECT_THAT(seen, testing::ElementsAre(10, 30, 10, 30));
  EXPECT_EQ(completions_, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsOwnerOrTargetGoes) {
  auto owner = std::make_unique<Lifetime>();
  SceneObject& object = NewRoot("Doomed");
  // The setter destroys the tween's own Lifetime during its first call, after which the tween must
  // not go on to complete.
  Tween::Value(FrameLoop::Current(), *owner, 0, 1, 0, [&](float) { owner.reset(); }).OnComplete(count_);
  Ramp(0, 1, 0.1f).OnComplete(count_).Kill();
  const Tween move = Tweens::Scale(lifetime_, object, 2, 0.1f).OnComplete(count_);
  Start(lifetime_, move.Wait(), [this] { value_ = 7; });
  object.Destroy();
  Step(20);
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(value_, 7);
}

TEST_F(TweenTest, AFailingTweenIsLoggedOnceAndStops) {
  Tween::Value(FrameLoop::Current(), lifetime_, 0, 1, 1, [](float) { Fail("broken"); });
  Step(5);
  Testing::ExpectErrorLog("broken");
  EXPECT_EQ(Testing::LoggedLines(Log::Level::Error).size(), 1);
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  SceneObject& object = Build(R"(<Object x="5" z="2"/>)");
  Tweens::Shake(lifetime_, object, {.duration = 0.5f, .strength = {3, 3}});
  float farthest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // Measured as a length: 3 on both axes at once would be about 4.24 and fail.
    farthest = std::max(farthest, Distance(object.LocalPosition().XY(), {5, 0}));
  }
  EXPECT_THAT(farthest, testing::AllOf(testing::Gt(2), testing::Le(3.001)));
  EXPECT_EQ(object.LocalPosition(), (Vector3{5, 0, 2}));
}

}  // namespace
}  // namespace Vorlan::Engine
