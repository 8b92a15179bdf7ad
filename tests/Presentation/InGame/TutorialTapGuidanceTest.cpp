/*
 * Checks the tutorial hint that appears beside the overlay's hole while the player aims a special
 * skill. A fake selector stands for the aiming: the tests flip its flag and step a frame, after
 * which the guidance shows, moves or hides its hint. The overlay is opened separately, so the
 * tests can bring it early, late or not at all.
 */
#include "Presentation/InGame/View/Tutorial/TutorialLocks.h"
#include "Support/Battle/IntroBattle.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Testing {
namespace {

namespace View = Presentation::InGame::View;

// The guidance sees the aiming through the isAiming flag that a test sets. The two streams exist
// to satisfy the interface and are not fired here.
struct Aiming final : View::ISpecialSkillRangeSelector {
  Stream<Vector3> OnDecideAimAsObservable() const override { return decided; }
  Stream<Domain::InGame::Model::SpecialSkillCancelReason> OnCancelAimingAsObservable() const override { return cancelled; }
  bool IsAiming() const override { return isAiming; }
  bool IsDisabled() const override { return !isAiming; }
  void SetUnitData(Domain::InGame::Model::IAllyUnit&) override {}
  void StartAim(const View::SpecialSkillRangeSelectRequestForm&) override {}
  void SetForceDisabled() override {}
  void Prefetch(const Domain::InGame::Model::IAllyUnit&) override {}

  Subject<Vector3> decided;
  Subject<Domain::InGame::Model::SpecialSkillCancelReason> cancelled;
  bool isAiming = false;
};

/// The hint of the first battle beside the overlay's round hole.
class TutorialTapGuidanceTest : public EngineTest {
 protected:
  TutorialTapGuidanceTest() {
    // The step lets the guidance run one frame without aiming before a test begins.
    guidance_.Construct(intro_, aiming_);
    Step();
  }

  static void OpenOverlay() {
    Build(R"(<Canvas><Object name="Panel"><Object name="UnmaskCircleObject" size="200"/></Object></Canvas>)")
        .SetName("TutorialCanvas");
  }

  // One whole aim, begun and ended. The frame between is needed, or the guidance would never see
  // the flag raised.
  void Aim() {
    aiming_.isAiming = true;
    Step();
    aiming_.isAiming = false;
    Step();
  }

  IntroBattle intro_;
  Aiming aiming_;
  View::TutorialTapGuidance& guidance_ = Build<View::TutorialTapGuidance>(R"(
    <Object component="TutorialTapGuidance"><Template id="guidance"><Object name="Hint" size="100 40"/></Template></Object>)");
};

TEST_F(TutorialTapGuidanceTest, TheHintGoesRightThenLeftThenToTheMiddleAndShowsOnlyWhileAiming) {
  OpenOverlay();
  // One place for each aim, in turn.
  for (const float x : {75.0F, -75.0F, 0.0F}) {
    aiming_.isAiming = true;
    Step();
    Engine::SceneObject* hint = guidance_.GuidanceInstance();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Parent()->Name(), "UnmaskCircleObject");
    // Centred 140 above the middle of the hole.
    EXPECT_EQ(hint->AnchoredPosition(), (Vector2{x, 140}));
    const Rect hole = hint->Parent()->WorldRect();
    const Rect at = hint->WorldRect();
    // Checked in world space too, since an anchored position alone depends on anchor and pivot:
    // the first hint's middle lies 75 right of the hole's.
    EXPECT_EQ(at.x + at.width / 2, hole.x + hole.width / 2 + x);
    EXPECT_EQ(at.y + at.height / 2, hole.y + hole.height / 2 + 140);
    EXPECT_TRUE(hint->ActiveSelf());
    aiming_.isAiming = false;
    Step();
    EXPECT_FALSE(hint->ActiveSelf());
  }
  // Announced before the fourth aim, which is one too many. That aim is still counted, but the
  // hint keeps its third place.
  ExpectErrorLog("exceeds maximum allowed count (3)");
  Aim();
  EXPECT_EQ(guidance_.GuidanceInstance()->AnchoredPosition().x, 0);
  EXPECT_EQ(guidance_.GuidanceDisplayCount(), 4);
}

TEST_F(TutorialTapGuidanceTest, AnOverlayThatComesLateStillGetsTheHint) {
  aiming_.isAiming = true;
  Step(10);
  EXPECT_EQ(guidance_.GuidanceInstance(), nullptr);
  OpenOverlay();
  Step();
  ASSERT_NE(guidance_.GuidanceInstance(), nullptr);
  EXPECT_TRUE(guidance_.GuidanceInstance()->ActiveSelf());
  // Still the first place: the frames spent waiting used up no turn.
  EXPECT_EQ(guidance_.GuidanceInstance()->AnchoredPosition().x, 75);
}

TEST_F(TutorialTapGuidanceTest, WithoutAnOverlayTheWaitEndsWithAWarning) {
  aiming_.isAiming = true;
  // Two frames more than the limit, so the wait has surely run out.
  Step(View::TutorialTapGuidance::CanvasWaitFrames + 2);
  EXPECT_EQ(guidance_.GuidanceInstance(), nullptr);
  EXPECT_TRUE(WasLogged("TutorialCanvas not found after timeout."));
}

}  // namespace
}  // namespace Vorlan::Testing
