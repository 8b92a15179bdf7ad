/*
 * Follows the close-up of an acquired unit through its states: an optional spoken line, the
 * cut-in, then the main visual with its close button. The tests set it up with a sample unit,
 * advance time or tap its buttons, and read the animator's state, the visible parts, the recorded
 * sounds and the count of closings. The later ones check its pictures: that their pixels are let
 * go on closing, and that the close-up stays hidden until its first frames can be drawn, within a
 * limit.
 */
#include <algorithm>

#include "App/Sound/SoundIds.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Sprite.h"
#include "Presentation/Unit/View/UnitAcquireCloseUp.h"
#include "Support/Fakes/RecordedSounds.h"
#include "Support/Samples/Content.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Screen/NotedSprite.h"
#include "Support/Screen/OwnPictures.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

class UnitAcquireCloseUpTest : public Testing::UiTest {
 protected:
  UnitAcquireCloseUpTest() {
    // The prefab's sound component is handed the recorder before any Setup, so that the sounds of
    // the very first state are caught as well.
    closeUp_.Object().GetComponentInChildren<UnitAcquireCloseUpAnimationSound>(Engine::Inactive::Include)->Initialize(sounds_);
    closeUp_.OnClosed().Subscribe(lifetime_, [this] { ++closings_; });
  }

  [[nodiscard]] std::string_view State() const {
    // Inactive objects are searched too, here and in Part, because the close-up can be hidden
    // while a test reads it.
    return closeUp_.Object().GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include)->CurrentState();
  }
  [[nodiscard]] Engine::SceneObject& Part(std::string_view name) const {
    // The name must exist in the prefab, since the result is dereferenced directly.
    return *closeUp_.Object().FindIf([name](Engine::SceneObject& o) { return o.Name() == name; }, Engine::Inactive::Include);
  }
  [[nodiscard]] bool IsShown(std::string_view name) const { return Part(name).ActiveInHierarchy(); }
  // Effects are recorded by file path, so the sound's id is mapped to its path before counting.
  [[nodiscard]] bool Played(App::Sound::Se se) const {
    return std::ranges::count(sounds_.effects, App::Sound::SoundSeMap::GetFilePath(se)) > 0;
  }

  Testing::RecordedSounds sounds_;
  UnitAcquireCloseUp& closeUp_ =
      Build<UnitAcquireCloseUp>(R"(<Canvas><Include src="Prefabs/Menu/Gacha/UnitAcquireCloseUp"/></Canvas>)");
  int closings_ = 0;
};

TEST_F(UnitAcquireCloseUpTest, TheLineComesBeforeTheCutInAndTheHeroAfterItThenItClosesByItsButton) {
  closeUp_.Setup(Testing::MakeUnit(), true, "行くぞ！");
  Step();
  EXPECT_TRUE(closeUp_.IsOpen());
  EXPECT_TRUE(closeUp_.HasText());
  EXPECT_EQ(State(), UnitAcquireCloseUp::TextStateName);
  EXPECT_TRUE(IsShown("CloseUpSkipButton"));
  EXPECT_FALSE(IsShown("CloseUpCloseButton"));
  // The waits add up from Setup: the cut-in is running by 2.5 seconds, the main visual by 4, and
  // the close button is there by 5.8.
  StepSeconds(2.5F);
  EXPECT_EQ(State(), UnitAcquireCloseUp::CutinStateName);
  StepSeconds(1.5F);
  EXPECT_EQ(State(), UnitAcquireCloseUp::MainVisualStateName);
  EXPECT_FALSE(IsShown("CloseUpSkipButton"));
  StepSeconds(1.8F);
  ASSERT_TRUE(IsShown("CloseUpCloseButton"));
  for (const auto se : {App::Sound::Se::UnitAcquireCloseUpStart, App::Sound::Se::UnitAcquireCloseUp1,
                        App::Sound::Se::UnitAcquireCloseUp2, App::Sound::Se::UnitNewGet})
    EXPECT_TRUE(Played(se)) << App::Sound::SoundSeMap::GetFilePath(se);

  robot_.Tap("CloseUpCloseButton");
  EXPECT_FALSE(closeUp_.IsOpen());
  EXPECT_EQ(closings_, 1);
}

TEST_F(UnitAcquireCloseUpTest, WithoutALineItStartsWithTheCutInAndASkipGoesStraightToTheHero) {
  closeUp_.Setup(Testing::MakeUnit(), false, "");
  Step();
  EXPECT_FALSE(closeUp_.HasText());
  EXPECT_EQ(State(), UnitAcquireCloseUp::CutinStateName);
  robot_.Tap("CloseUpSkipButton");
  // The skip moves the state on at once, with no time stepped in between.
  EXPECT_EQ(State(), UnitAcquireCloseUp::MainVisualStateName);
  StepSeconds(1.8F);
  EXPECT_TRUE(IsShown("CloseUpCloseButton")) << "the cut-in's end must not play the hero a second time";
  // Setup's second argument was false, which leaves the mark off. ActiveSelf asks the mark itself,
  // so a hidden parent cannot make this pass.
  EXPECT_FALSE(Part("NewMark").ActiveSelf());
}

// The hero's pictures are the largest of the menus, and a summon shows one close-up after another: each lets its hero's pixels go
// as it closes, rather than holding them into the next one's.
TEST_F(UnitAcquireCloseUpTest, TheHerosPixelsGoAsItCloses) {
  closeUp_.Setup(Testing::MakeUnit(), false, "");
  StepSeconds(0.5F);
  const auto hero = std::make_shared<Testing::NotedSprite>();
  // Stands in for the hero's picture and notes each making of its pixels, so that a later making
  // can be counted.
  Part("UnitImage").Require<Engine::Image>().SetSprite(hero);
  robot_.Tap("CloseUpSkipButton");
  StepDrawnAndMade(120);
  ASSERT_TRUE(IsShown("CloseUpCloseButton"));
  const std::size_t made = hero->Threads().size();
  ASSERT_GT(made, 0U);

  robot_.Tap("CloseUpCloseButton");
  StepDrawnAndMade(1);
  // Shown again by hand: if the pixels had been kept, drawing would reuse them and the count would
  // stay at its earlier value.
  closeUp_.Object().SetActive(true);
  StepDrawnAndMade(2);
  EXPECT_GT(hero->Threads().size(), made) << "the hero's pixels were still held once the close-up had closed";
}

// The cut-in opens on the hero and on a glow that grows from small: shown before their pixels were made, its first frames kept
// the last one on the screen, and the hero came later still. It stays hidden until they are made, and a while at most.
TEST_F(UnitAcquireCloseUpTest, TheCutInOpensWholeOnPixelsMadeWhileItWasHidden) {
  // The real pictures are needed here, as the hero's sprite is checked by a name that contains the
  // unit's id.
  Testing::MountPackedContent();
  host_.Show();
  closeUp_.Setup(Testing::MakeUnit({.id = 1048003201}), false, "");
  // Each step waits for what was read and begun aside before it.
  int frames = 0;
  // Stops at the first frame in which the close-up is active, or after 60. No frame on the way may
  // be held, so the wait must not stall the rest of the screen.
  for (; frames < 60 && !closeUp_.Object().ActiveSelf(); ++frames) {
    Step();
    host_.Show();
    ASSERT_FALSE(host_.IsHoldingFrame()) << "a frame waited for the close-up's pictures, " << frames << " frames in";
  }
  ASSERT_TRUE(closeUp_.Object().ActiveSelf()) << "the close-up never showed";
  EXPECT_EQ(State(), UnitAcquireCloseUp::CutinStateName);
  const auto& hero = Part("CutinUnitImage").Require<Engine::Image>().GetSprite();
  EXPECT_TRUE(hero && hero->Name() == "Unit_FullView_1048003201") << "the cut-in showed without its hero";
  ExpectNoFrameHeld(3, "the cut-in");
}

TEST_F(UnitAcquireCloseUpTest, ItWaitsForAPictureOfItsFirstFramesButNotForEver) {
  host_.Show();
  // Holds back the work for the cut-in's image, so the close-up has something of its own to wait
  // for.
  Testing::GatedMeanwhile gated(&Part("CutinImage"));
  closeUp_.Setup(Testing::MakeUnit(), false, "");
  // The limit is in seconds and is turned into frames at 60 a second; a limit of 0.5, say, would
  // be 30 frames.
  Testing::ExpectItWaitsForItsOwnAlone(
      gated, static_cast<int>(60 * UnitAcquireCloseUp::MostFirstFrameWait), [this] { return closeUp_.Object().ActiveSelf(); },
      [this] { host_.Step(); });
  EXPECT_EQ(State(), UnitAcquireCloseUp::CutinStateName);
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
