/*
 * Checks when the animation helpers report that a play has stopped, and how touches are read by
 * number. The animation tests build a helper from markup through Watch, step time by hand and
 * compare the names collected in `stops_`, in order.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Input/EventSystem.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"
#include "ZqLibrary/Utilities/TouchHelper.h"

namespace Vorlan::ZqLibrary::Utilities {
namespace {

using testing::ElementsAre;

class Helpers : public Testing::EngineTest {
 protected:
  template <class Helper>
  Helper& Watch(std::string_view xml) {
    // The second callback must replace the first: were both kept, any stop would fail the test.
    auto& helper = Build<Helper>(xml);
    helper.InitializeStoppedEvent([](const std::string&) { ADD_FAILURE(); });
    helper.InitializeStoppedEvent([this](const std::string& state) { stops_.push_back(state); });
    return helper;
  }

  std::vector<std::string> stops_;
};

TEST_F(Helpers, AnAnimatorReportsEachPlayOnce) {
  auto& helper = Watch<AnimatorHelper>(R"(<Animator component="AnimatorHelper">
    <state name="Once" duration="0.5" x="0; 10"/><state name="Loop" duration="0.1" loop="true" y="0; 1"/></Animator>)");
  // Jumps to the last key, x = 10, without reporting a stop: the first entry in `stops_` comes
  // from the play below.
  helper.SetEndFrame("Once");
  EXPECT_EQ(helper.Object().LocalPosition().x, 10);

  helper.Play("Once");
  // 0.45 of 0.5 seconds is still playing; 0.1 more passes the end.
  StepSeconds(0.45F);
  EXPECT_TRUE(helper.IsPlaying());
  StepSeconds(0.1F);
  EXPECT_THAT(stops_, ElementsAre("Once"));

  // "Once" is replaced before it ends and so is not reported again. The loop runs ten rounds
  // without a report, then the first Stop reports it and the second adds nothing.
  helper.Play("Once");
  helper.Play("Loop");
  StepSeconds(1);
  EXPECT_TRUE(helper.IsPlaying());
  helper.Stop();
  helper.Stop();

  // An unknown state is logged and still reported as stopped, without a step in between.
  Testing::ExpectErrorLog("存在しないステートを指定していますNone");
  helper.Play("None");
  EXPECT_THAT(stops_, ElementsAre("Once", "Loop", "None"));
}

TEST_F(Helpers, ASequenceClampsItsTimeAndSharesItsSpeed) {
  auto& helper = Watch<SequencePlayerHelper>(R"(<SequencePlayer component="SequencePlayerHelper">
    <sequence duration="1" x="0; 10"/><Animator id="animators"/></SequencePlayer>)");
  helper.SetTime(9);
  EXPECT_EQ(helper.Time(), 1);
  helper.SetTime(-3);
  EXPECT_EQ(helper.Time(), 0);

  // At speed 2 the one-second sequence ends after 0.5 seconds, within the 0.55 stepped. The child
  // animator takes on the same speed.
  helper.SetSpeed(2);
  helper.Play("CutIn");
  StepSeconds(0.55F);
  EXPECT_THAT(stops_, ElementsAre("CutIn"));
  EXPECT_EQ(helper.Object().Child(0).Require<Engine::Animator>().Speed(), 2);
}

TEST_F(Helpers, TouchesAreReadByNumber) {
  using namespace TouchHelper;
  // With the camera at x = 3, a press in the middle of the screen lies at world x = 3.
  Build(R"(<Camera x="3"/>)");
  Engine::Input& input = Engine::EventSystem::Current().GetInput();
  input.PointerDown(Engine::Screen::Size() / 2);
  Step();
  EXPECT_TRUE(IsTouchDown(input));
  EXPECT_EQ(GetTouchInfo(input, 1), TouchInfo::None);
  EXPECT_NEAR(GetTouchWorldPosition(input, 0).x, 3, 0.001);

  // After a cancel, the next frame still counts as touched but not as a lifted finger.
  input.PointerCancel();
  Step();
  EXPECT_TRUE(IsTouch(input));
  EXPECT_FALSE(IsTouchUp(input));
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::Utilities
