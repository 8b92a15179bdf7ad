#include "App/Modal/AbstractModal.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Tutorial/Steps/StepWaits.h"
#include "Support/Screen/EngineTest.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::Presentation::Tutorial::Steps {
namespace {

using Engine::SceneObject;

class StepWaits : public Testing::EngineTest, protected Waits {
 protected:
  StepWaits() : Waits(Engine::Stage::Current(), FrameLoop::Current()) {
    Build(R"(<Canvas>
      <Object name="Modal" active="false"/>
      <Object name="Later"><Object name="Modal" active="false"/></Object>
      <Object name="PlayerCost"><Label name="CostText" text="12"/></Object>
      <Object name="Target" active="false"/>
      <Object name="PauseView"><Object name="View" active="false"/></Object>
      <Object name="MeleePosition_C"><Object name="ActiveTarget" active="false"/></Object>
      <Object name="Cell" component="Animator AnimatorHelper" initial="Idle">
        <state name="Idle" duration="0.01"/>
        <state name="Appear" duration="0.5"/>
        <Object name="Move"><Object name="QuestClear_Unlock" component="Animator AnimatorHelper" active="false">
          <state name="Unlock" duration="0.5"/>
        </Object></Object>
      </Object>
    </Canvas>)");
    Step();
  }

  /// By the last name of the path, shown or not.
  static SceneObject& Get(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);
    for (SceneObject* root : Engine::Stage::Current().ActiveScene().Roots()) {
      if (SceneObject* found =
              root->FindIf([&](SceneObject& object) { return object.Name() == name; }, Engine::Inactive::Include)) {
        return *found;
      }
    }
    throw std::runtime_error("no " + std::string(path));
  }
  static void Show(std::string_view path, bool shown) { Get(path).SetActive(shown); }
  static void SetCost(std::string text) { Get("CostText").Require<Engine::Label>().SetText(std::move(text)); }
  static void Play(std::string_view path, std::string state) {
    Get(path).Require<ZqLibrary::Utilities::AnimatorHelper>().Play(std::move(state));
  }

  /// Polls once a frame, and tells of each poll: "x" where it held.
  std::string PollFrames(IWait& wait, int frames) {
    std::string polls;
    for (int frame = 0; frame < frames; ++frame) {
      polls += wait.Poll() ? 'x' : '.';
      Step();
    }
    return polls;
  }
};

TEST_F(StepWaits, SeenThenGoneFiresOnlyOnAPollAfterTheObjectWasSeen) {
  const Wait wait = SeenThenGone("Modal");
  Show("Modal", true);
  EXPECT_EQ(PollFrames(*wait, 2), "..");
  Show("Modal", false);
  EXPECT_EQ(PollFrames(*wait, 2), "xx");

  const Wait later = SeenThenGoneOnePollLater("Modal");
  Show("Modal", true);
  later->Poll();
  Show("Modal", false);
  EXPECT_EQ(PollFrames(*later, 3), ".xx");
  Show("Modal", true);
  EXPECT_EQ(PollFrames(*later, 1), "x");

  // Shown and gone again between two polls, the object was never seen.
  const Wait missed = SeenThenGone("Modal");
  EXPECT_EQ(PollFrames(*missed, 2), "..");
}

/// A modal whose closing lasts until it is told that it has ended.
class SlowlyClosingModal final : public App::Modal::AbstractModal {
 protected:
  void OnPlayOpenAnimation() override { FinishOpenAnimation(); }
  void OnPlayCloseAnimation(bool) override {}
};

// A closing modal lets taps through to the screen under it: a step that leaves the input free must end as the closing starts.
TEST_F(StepWaits, AModalIsLeavingFromTheStartOfItsClosing) {
  auto& modal = Get("Modal").AddComponent<SlowlyClosingModal>();
  const Wait seenThenLeaving = SeenThenLeaving("Modal");
  const Wait leaving = Leaving("Modal");
  EXPECT_TRUE(leaving->Poll());
  Show("Modal", true);
  modal.Open();
  EXPECT_EQ(PollFrames(*seenThenLeaving, 2), "..");
  EXPECT_FALSE(leaving->Poll());
  modal.Close();
  EXPECT_TRUE(leaving->Poll());
  EXPECT_EQ(PollFrames(*seenThenLeaving, 1), "x");

  // The closing one of a step before, of the same name, is not seen.
  const Wait next = SeenThenLeaving("Modal");
  EXPECT_EQ(PollFrames(*next, 2), "..");

  // The next step's own, opened while that one still closes, lies after it: it is seen at once, and its closing is leaving.
  SceneObject& later = *Get("Later").Children().front();
  auto& following = later.AddComponent<SlowlyClosingModal>();
  later.SetActive(true);
  following.Open();
  EXPECT_EQ(PollFrames(*next, 2), "..");
  EXPECT_FALSE(leaving->Poll());
  following.Close();
  EXPECT_EQ(PollFrames(*next, 1), "x");
}

TEST_F(StepWaits, TheCostMustRiseByTheWholeAmountWhileTheTargetIsThere) {
  const Wait wait = CostRise(8, "Target");
  EXPECT_FALSE(wait->Poll());
  SetCost("19");
  EXPECT_FALSE(wait->Poll());
  SetCost("20");
  EXPECT_FALSE(wait->Poll());
  Show("Target", true);
  EXPECT_TRUE(wait->Poll());

  // A display that cannot be read gives no starting point.
  SetCost("—");
  const Wait unread = CostRise(1, "Target");
  EXPECT_FALSE(unread->Poll());
  SetCost("5");
  EXPECT_FALSE(unread->Poll());
  SetCost("6");
  EXPECT_TRUE(unread->Poll());
}

TEST_F(StepWaits, APlacementMarkerStartsTheStepOnThePollAfterItShowed) {
  const Wait pausing = PlacementMarker("MeleePosition_C", true);
  Show("PauseView/View", true);
  Show("ActiveTarget", true);
  EXPECT_EQ(PollFrames(*pausing, 2), "..");
  Show("PauseView/View", false);
  EXPECT_FALSE(pausing->Poll());
  Show("ActiveTarget", false);
  Show("PauseView/View", true);
  EXPECT_TRUE(pausing->Poll());
}

TEST_F(StepWaits, ASettledObjectHasBeenThereForTwoPollsMore) {
  const Wait wait = Settled("Target");
  EXPECT_FALSE(wait->Poll());
  Show("Target", true);
  EXPECT_EQ(PollFrames(*wait, 4), "..xx");
}

TEST_F(StepWaits, AnAnimationThatEndedBeforeTheFirstPollIsWaitedOutOnlyForALimit) {
  const Wait played = Animation("Cell");
  Play("Cell", "Appear");
  EXPECT_FALSE(played->Poll());
  StepSeconds(0.6F);
  EXPECT_TRUE(played->Poll());

  // The limit counts the frames in which the wait was asked.
  const Wait missed = Animation("Cell", 0.5F);
  StepSeconds(1);
  EXPECT_EQ(PollFrames(*missed, 20), std::string(20, '.'));
  EXPECT_NEAR(PollFrames(*missed, 12).find('x'), 9, 1);
}

TEST_F(StepWaits, AQuestCellWaitsForItsUnlockOrASecond) {
  const Wait noUnlock = QuestCell("Cell");
  Play("Cell", "Appear");
  noUnlock->Poll();
  StepSeconds(0.6F);
  EXPECT_FALSE(noUnlock->Poll());
  EXPECT_NEAR(PollFrames(*noUnlock, 62).find('x'), 59, 1);

  const Wait unlocking = QuestCell("Cell");
  Play("Cell", "Appear");
  unlocking->Poll();
  StepSeconds(0.6F);
  unlocking->Poll();
  Show("QuestClear_Unlock", true);
  Play("Cell/Move/QuestClear_Unlock", "Unlock");
  EXPECT_FALSE(unlocking->Poll());
  StepSeconds(0.6F);
  EXPECT_TRUE(unlocking->Poll());
}

TEST_F(StepWaits, ASequenceAsksEachWaitFromThePollAfterTheOneBeforeHeld) {
  int asked = 0;
  const Wait wait = Sequence({Now(), When([&] {
                                ++asked;
                                return true;
                              })});
  EXPECT_FALSE(wait->Poll());
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(wait->Poll());
  EXPECT_TRUE(wait->Poll());
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace Vorlan::Presentation::Tutorial::Steps
