/*
 * Plays attacks, idles and damage on a figure built from small in-memory rigs, and checks which
 * animation runs and how often its end is reported. Figure builds the canvas for a named rig, the
 * overlay supplies the rig and skin files, and the tests drive the animator while recording its
 * completion events.
 */
#include <map>

#include "Engine/Animation/Skeleton.h"
#include "Engine/Template/Assets.h"
#include "Presentation/Unit/View/UISkeletonUnit.h"
#include "Support/Screen/UiTest.h"

namespace Vorlan::Presentation::Unit::View {
namespace {

/// A figure with two attacks and one with a single attack.
const std::map<std::string, std::string, std::less<>> Rigs = {
    {"Twice.xml", R"(
      <rig>
        <bone name="body"/>
        <animation name="idle" duration="0.5"/>
        <animation name="attack1" duration="0.5"><event at="0.2" name="impact"/></animation>
        <animation name="attack2" duration="0.5"><event at="0.2" name="impact"/></animation>
        <animation name="damage" duration="0.3"/>
      </rig>)"},
    {"Once.xml", R"(<rig><bone name="body"/><animation name="attack1" duration="0.5"/></rig>)"},
    {"Body.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -100 100 100"><rect id="body" width="10" height="50"/></svg>)"},
};

class UISkeletonUnitTest : public Testing::UiTest {
 protected:
  // The markup names the rig and skin without an extension, while the keys of the files carry one:
  // "Twice" is found as "Twice.xml".
  UISkeletonUnit& Figure(std::string_view rig) {
    auto& root = Build(fmt::format(R"(<Canvas><UiFigure><Skeleton rig="{}" skin="Body" size="0"/></UiFigure></Canvas>)", rig));
    Step();
    return *root.GetComponentInChildren<UISkeletonUnit>();
  }

  // Paths outside the map give nullopt.
  const Engine::Assets::Overlay files_{[](std::string_view path) {
    const auto file = Rigs.find(path);
    return file == Rigs.end() ? std::nullopt : std::optional(file->second);
  }};
};

TEST_F(UISkeletonUnitTest, AttacksTakeTurnsWhenTheFigureHasTwoAndEachEndIsHeardOnce) {
  // The suffix follows the side asked for, the number the turn. Left, right, left gives attack1_L,
  // attack2_R, attack1_L with two attacks; with one, the right-hand turn falls back to attack1_R.
  for (const auto& [rig, played] :
       {std::pair{"Twice", "attack1_L attack2_R attack1_L "}, {"Once", "attack1_L attack1_R attack1_L "}}) {
    SCOPED_TRACE(rig);
    auto& animator = Figure(rig).Animator();
    const auto& skeleton = *animator.Object().GetComponentInChildren<Engine::Skeleton>();
    const auto& ends = Record(animator.OnCompleteAttack());
    std::string attacks;
    for (const bool isRight : {false, true, false}) {
      animator.Attack(isRight);
      attacks += std::string(skeleton.CurrentAnimation()) + " ";
      // Longer than the 0.5 seconds of an attack, so each one ends before the next begins and
      // three attacks give three ends.
      StepSeconds(0.6F);
    }
    EXPECT_EQ(attacks, played);
    EXPECT_EQ(ends.size(), 3U);
  }
}

TEST_F(UISkeletonUnitTest, ALoopingIdleEndsNothingAndADamageEndsOnce) {
  auto& animator = Figure("Twice").Animator();
  const auto& attacks = Record(animator.OnCompleteAttack());
  const auto& damages = Record(animator.OnCompleteDamage());
  animator.Idle(true);
  // Four rounds of the 0.5 second idle, so an end reported at each loop would be recorded.
  StepSeconds(2);
  EXPECT_TRUE(attacks.empty());
  EXPECT_TRUE(damages.empty());
  animator.Damage(false);
  // More than three times the 0.3 second damage, long enough for a repeated end to be counted.
  StepSeconds(1);
  EXPECT_EQ(damages.size(), 1U);
  EXPECT_TRUE(attacks.empty());
}

}  // namespace
}  // namespace Vorlan::Presentation::Unit::View
