/*
 * Checks how animators and sequences pose objects, change states and report events, mostly by
 * exact values after a known number of frames. The fixture builds an animator from markup and
 * writes what it reports into one list, so a test can compare the order of entries, exits and
 * events. A plain step is a sixtieth of a second, which the expected values rest on, while a test
 * that needs one long frame steps the host itself.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/SequencePlayer.h"
#include "Engine/Ui/Canvas.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;

class AnimatorTest : public Testing::EngineTest {
 protected:
  // The animator rests at x 100, so that an offset can be told from a position. The subscriptions
  // come after the build, so the entry into an initial state is not heard.
  Animator& Watch(std::string_view states, std::string_view initial = {}) {
    auto& animator =
        Build<Animator>(fmt::format(R"(<Animator x="100" initial="{}">{}<Object name="Child"/></Animator>)", initial, states));
    animator.OnStateEnter().Subscribe(lifetime_, [this](const std::string& state) { heard_.push_back("+" + state); });
    animator.OnStateExit().Subscribe(lifetime_, [this](const std::string& state) { heard_.push_back("-" + state); });
    animator.OnEvent("Hit").Subscribe(lifetime_, [this] { heard_.emplace_back("Hit"); });
    return animator;
  }

  std::vector<std::string> heard_;
};

TEST(Curve, KeysWithoutTimesLieEvenlyBetweenTheirNeighbours) {
  // The curve is 3 long. The key 10 has no time and falls midway between 0 and 1, at 0.5, so 0.25
  // gives 5 and 0.75 gives 15. The step key holds 20 until time 3 and then jumps to 40, and times
  // outside the curve take the nearest end.
  const auto curve = Curve<float>::Read("0; 10; 1: 20; 40 step", 3, Ease::Linear);
  const std::pair<float, float> samples[] = {{-1, 0}, {0.25f, 5}, {0.75f, 15}, {2.9f, 20}, {3, 40}, {9, 40}};
  for (const auto& [time, value] : samples) EXPECT_FLOAT_EQ(curve.At(time), value) << time;
}

TEST_F(AnimatorTest, ABadClipNamesItsLine) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(clip="Nothing")", "no clip \"Nothing\""}, {R"(x="0; 1")", "needs a time"},
      {R"(x="1: 0; 0.5: 1")", "out of order"},      {R"(wobble="1")", "wobble"},
      {R"(duration="1" x="2: 0")", "outlasts"},
  };
  for (const auto& [attributes, message] : cases) {
    // The state stands on the markup's second line, which is the line that the message must name.
    EXPECT_THAT([&] { Build(fmt::format("<Animator>\n<state name=\"A\" {}/></Animator>", attributes)); },
                testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr(":2"), HasSubstr(message))));
  }
}

TEST_F(AnimatorTest, PosesAStandardClipOnAChildAndHoldsItWhileDisabled) {
  Animator& animator = Watch(R"(<state name="Open" clip="PopIn" target="Child" duration="1"/>)");
  const SceneObject& child = animator.Object().Child(0);
  animator.Play("Open");
  // Play has posed the first frame already, so the disabled animator holds that pose through all
  // thirty frames.
  animator.SetEnabled(false);
  Step(30);
  EXPECT_FLOAT_EQ(child.LocalScale().x, 0.85f);
  EXPECT_EQ(child.Require<CanvasGroup>().Alpha(), 0);

  // A start time of 1 shows the end of the clip at once, even though the animator is still
  // disabled.
  animator.Play("Open", 1);
  EXPECT_EQ(child.LocalScale().x, 1);
  EXPECT_EQ(child.Require<CanvasGroup>().Alpha(), 1);
  EXPECT_EQ(animator.NormalizedTime(), 1);
}

TEST_F(AnimatorTest, OffsetsFollowTheRestingPlaceAndResetReturnsToIt) {
  Animator& animator =
      Watch(R"(<state name="Slide" duration="1" ease="linear" x="0; 60"/><state name="Rest" reset="true"/>)", "Slide");
  SceneObject& object = animator.Object();
  // Ten frames are a sixth of the second that the slide lasts, so the offset is 10 of 60 and x is
  // 100 + 10.
  Step(10);
  EXPECT_NEAR(object.AnchoredPosition().x, 110, 1e-3);
  // A position set from outside becomes the new resting place. After twenty frames the offset is
  // 20, which gives 520, and the reset drops the offset and leaves 500.
  object.SetAnchoredX(500);
  Step(10);
  EXPECT_NEAR(object.AnchoredPosition().x, 520, 1e-3);
  animator.Play("Rest");
  EXPECT_EQ(object.AnchoredPosition().x, 500);
}

// A pose shown only for a rehearsal leaves the animator's own state and pose as they were, mid-way through another state.
TEST_F(AnimatorTest, APoseShownForAMomentPutsBackWhatItChanged) {
  Animator& animator = Watch(R"(<state name="Fade" clip="FadeIn" target="Child" duration="1"/>
                                <state name="Stamp" clip="Stamp" target="Child" duration="1"/>)");
  const SceneObject& child = animator.Object().Child(0);
  animator.Play("Fade", 0.5F);
  // Read from the object instead of being written as a number, as the clip's easing decides how
  // far the fade is at half time.
  const float alpha = child.Require<CanvasGroup>().Alpha();
  std::vector<float> posed;
  animator.PoseFor("Stamp", 0.05F, [&] { posed = {child.LocalScale().x, child.Require<CanvasGroup>().Alpha()}; });
  EXPECT_GT(posed.at(0), 2);
  EXPECT_GT(posed.at(1), 0);
  EXPECT_EQ(child.LocalScale().x, 1);
  EXPECT_EQ(child.Require<CanvasGroup>().Alpha(), alpha);
  EXPECT_EQ(animator.CurrentState(), "Fade");
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5F);
  // The animator goes on from its own pose.
  Step(30);
  EXPECT_EQ(child.LocalScale().x, 1);
  EXPECT_GT(child.Require<CanvasGroup>().Alpha(), alpha);
}

// A state that the animator stands at the first frame of is posed from where its targets rest, not from that frame's pose.
TEST_F(AnimatorTest, APoseOfTheStateItStandsInIsTakenFromTheRestingValues) {
  Animator& animator =
      Watch(R"(<state name="Enter" duration="1" ease="linear"><track target="Child" scale="0.5; 1" x="-40; 0"/></state>)");
  SceneObject& child = animator.Object().Child(0);
  const float restingX = child.AnchoredPosition().x;
  // Stands the animator on the first frame, with scale 0.5 and x 40 left of the rest. Were the
  // next poses taken from there, the one at half time would be at -60 and not at -20.
  animator.Play("Enter", 0);
  ASSERT_FLOAT_EQ(child.LocalScale().x, 0.5F);
  std::vector<float> posed;
  for (const float time : {0.5F, 1.0F}) {
    animator.PoseFor("Enter", time,
                     [&] { posed.insert(posed.end(), {child.LocalScale().x, child.AnchoredPosition().x - restingX}); });
  }
  EXPECT_THAT(posed, ElementsAre(FloatEq(0.75F), FloatEq(-20), FloatEq(1), FloatEq(0)));
  EXPECT_FLOAT_EQ(child.LocalScale().x, 0.5F);
  EXPECT_FLOAT_EQ(child.AnchoredPosition().x - restingX, -40);
}

TEST_F(AnimatorTest, OneLongFrameGoesThroughEveryStateAndEvent) {
  Animator& animator = Watch(R"(<state name="A" duration="0.2" next="B"><event at="0.2" name="Hit"/></state>
                                <state name="B" duration="0.5" next="C"><event at="0" name="Hit"/></state>
                                <state name="C" duration="0.2"/>)");
  animator.Play("A");
  // One second covers the 0.2 of A and the 0.5 of B and leaves 0.3 for C. C lasts 0.2 and has no
  // next state, so its normalized time runs on to 1.5.
  host_.Step(1);
  EXPECT_THAT(heard_, ElementsAre("+A", "Hit", "-A", "+B", "Hit", "-B", "+C"));
  EXPECT_NEAR(animator.NormalizedTime(), 1.5, 1e-3);
}

TEST_F(AnimatorTest, AStateChosenInACallbackWinsOverTheAutomaticOne) {
  Animator& animator = Watch(R"(<state name="A" duration="0.1" next="B"/><state name="B"/><state name="C"/>)", "A");
  // The callback runs as A finishes, before its next state is entered, so B does not appear in the
  // list at all.
  animator.OnStateFinish().First().Subscribe(lifetime_, [&] { animator.Play("C"); });
  Step(10);
  EXPECT_THAT(heard_, ElementsAre("-A", "+C"));
}

TEST_F(AnimatorTest, TriggersWaitForTheirStateAndFlagsHold) {
  Animator& animator =
      Watch(R"(<state name="Open" duration="0.1" trigger="Open" next="Shown"/><state name="Shown" when="!lit" from="Lit"/>
                                <state name="Lit" when="lit"/><state name="Hide" trigger="Hide" from="Shown"/>)");
  // Hide applies only from Shown, so it waits while Open plays and is used as soon as Shown is
  // reached.
  animator.SetTrigger("Hide");
  animator.SetTrigger("Open");
  Step(10);
  // Set and reset before a frame has passed, the trigger has no effect.
  animator.SetTrigger("Open");
  animator.ResetTrigger("Open");
  animator.SetBool("lit", true);
  Step(3);
  animator.SetBool("lit", false);
  Step(3);
  // Exits are dropped, so that the list reads as the path through the states.
  std::erase_if(heard_, [](const std::string& entry) { return entry.starts_with('-'); });
  EXPECT_THAT(heard_, ElementsAre("+Open", "+Shown", "+Hide", "+Lit", "+Shown"));
}

TEST_F(AnimatorTest, StartsOverWhenItsObjectComesBackUnlessToldWhatToPlay) {
  Animator& animator = Watch(R"(<state name="A"/><state name="B" duration="0.1"/>)", "A");
  animator.Play("B");
  animator.SetActive(false);
  animator.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "A");

  animator.SetActive(false);
  // Asked for while the object is inactive, B is kept and takes the place of the initial state on
  // the return. It lasts 0.1 seconds, or six frames, so the wait is still on after five.
  const Subscription waiting = Start(lifetime_, animator.PlayToEnd("B"));
  animator.SetActive(true);
  Step(5);
  EXPECT_TRUE(waiting.IsActive());
  Step();
  EXPECT_FALSE(waiting.IsActive());
}

TEST_F(AnimatorTest, MissingStatesAndTargetsAreLoggedAndStrandNoOne) {
  Animator& animator = Watch(R"(<state name="A" clip="FadeIn" target="Ghost"/>)");
  Testing::ExpectErrorLog("no state \"Z\"");
  Testing::ExpectErrorLog("Ghost");
  // An unknown state has no end to wait for, so the wait is over at once. A known state whose
  // target is missing still runs its time, and its wait ends with it.
  EXPECT_FALSE(Start(lifetime_, animator.PlayToEnd("Z")).IsActive());
  const Subscription waiting = Start(lifetime_, animator.PlayToEnd("A"));
  StepSeconds(1);
  EXPECT_FALSE(waiting.IsActive());
}

TEST_F(AnimatorTest, ASequenceCuesSignalsSlowsDownAndStopsOnce) {
  auto& player = Build<SequencePlayer>(R"(
    <SequencePlayer>
      <sequence duration="1" ease="linear" x="0; 60">
        <cue at="0.25" target="Sparks"/>
        <event at="0.5" name="ChangePlaySpeed" value="0.5"/>
      </sequence>
      <ParticleSystem name="Sparks" active="false" burst="5" life="9"/>
    </SequencePlayer>)");
  const auto& sparks = player.Object().Child(0).Require<ParticleSystem>();
  player.OnSignal("ChangePlaySpeed").Subscribe(lifetime_, [&](const ClipEvent& event) { player.SetSpeed(event.value); });
  player.OnStopped().Subscribe(lifetime_, [this] { heard_.emplace_back("stopped"); });
  player.Play();
  // Half a second at full speed reaches 0.5, where the event halves the speed, and the other half
  // second adds 0.25. At 0.75 of the way x is 45. The particles live 9 seconds, so all five are
  // still there.
  Step(60);
  EXPECT_NEAR(player.Object().LocalPosition().x, 45, 1e-2);
  EXPECT_EQ(sparks.ParticleCount(), 5);
  EXPECT_EQ(sparks.SimulationSpeed(), 0.5f);

  // The last 0.25 takes thirty frames at half speed, so the sequence has ended by itself, and the
  // Stop that follows must not report a second time.
  Step(30);
  player.Stop();
  EXPECT_EQ(player.Object().LocalPosition().x, 60);
  EXPECT_THAT(heard_, ElementsAre("stopped"));

  // SetTime chooses the moment and Evaluate poses it, which works on a stopped player too: 0.75 of
  // 60 is 45.
  player.SetTime(0.75f);
  player.Evaluate();
  EXPECT_EQ(player.Object().LocalPosition().x, 45);
}

}  // namespace
}  // namespace Vorlan::Engine
