/*
 * Checks the camera work and staging of the special skill's cinematic. Two tests call its static
 * calculations directly. The others build the cinematic from XML and look at the sorting of its
 * parts, at the sounds and signals its timeline gives over two runs, and at the camera shake. For
 * a timeline run it has to be initialised before it is played.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/SequencePlayer.h"
#include "Engine/Graphics/WorldRenderers.h"
#include "Engine/Storage/Preferences.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Presentation/InGame/View/SpecialSkill/SpecialSkillDirector.h"

namespace Vorlan::Testing {
namespace {

using Presentation::InGame::View::SpecialSkillAnimator;

TEST(SpecialSkillCamera, UsesOnWideScreensOnlyTheMapsOwnShareOfTheWidth) {
  EXPECT_FLOAT_EQ(SpecialSkillAnimator::ScreenWidthRate({1024, 768}), 1);
  EXPECT_FLOAT_EQ(SpecialSkillAnimator::ScreenWidthRate({1334, 750}), 1);
  // 1334 / 750 is about 1.7787 and this screen is 2 wide for 1 high, so the share is 1.7787 / 2 =
  // 0.8893. Screens no wider than the map's own ratio keep 1.
  EXPECT_NEAR(SpecialSkillAnimator::ScreenWidthRate({1500, 750}), 0.8893333f, 1e-6f);
}

TEST(SpecialSkillCamera, StaysInsideTheMapsBackground) {
  // A background 20 by 10 around (0, 0), and a view 4 by 2.
  const Vector2 centre{0, 0};
  const Vector2 extents{10, 5};
  const Vector2 half{2, 1};
  struct Case {
    Vector2 wanted;
    Vector2 expected;
  };
  // The view's middle may go from -10 + 2 = -8 to 8 across and from -5 + 1 = -4 to 4 upwards. So
  // (9, 4.5) becomes (8, 4), and a point inside stays as it is.
  for (const auto& [wanted, expected] :
       {Case{{3, 2}, {3, 2}}, Case{{-9.5f, 0}, {-8, 0}}, Case{{9, 4.5f}, {8, 4}}, Case{{0, -6}, {0, -4}}}) {
    EXPECT_EQ(SpecialSkillAnimator::ClampToArea(wanted, half, centre, extents), expected) << wanted.x << ", " << wanted.y;
  }
  // A view wider than the background: below low it takes low, and otherwise high.
  const Vector2 wide{12, 1};
  // Here low is -10 + 12 = 2 and high is 10 - 12 = -2. std::clamp has undefined behaviour for such
  // crossed limits, so the order of the two comparisons matters.
  EXPECT_EQ(SpecialSkillAnimator::ClampToArea({-5, 0}, wide, centre, extents).x, 2);
  EXPECT_EQ(SpecialSkillAnimator::ClampToArea({5, 0}, wide, centre, extents).x, -2);
}

using SpecialSkillParts = FieldFixture;

TEST_F(SpecialSkillParts, TakeTheSortingOfTheirLayerAndTheFigureThatOfTheUnitBetween) {
  // The parts start at order 40, so a part that was passed over would show. An inactive child has
  // to be sorted as well, since it may be switched on during the cinematic, and Glow is named by
  // its path below Deep.
  auto& cinematic = Build<SpecialSkillAnimator>(R"(
    <Object component="SpecialSkillAnimator" skeletonMeshRenderer="@figure">
      <layerSetting layer="BackOfSpecialSkillAnimUnit" sceneObjects="Back"/>
      <layerSetting layer="FrontOfSpecialSkillAnimUnit" sceneObjects="Front, Deep/Glow"/>
      <TextRenderer name="Back" order="40"><TextRenderer name="Hidden" active="false" order="40"/></TextRenderer>
      <TextRenderer id="figure" name="Figure" order="40"/>
      <TextRenderer name="Front" order="40"/>
      <Object name="Deep"><TextRenderer name="Glow" order="40"/></Object>
    </Object>)");
  cinematic.UpdateOrderInLayer();
  const auto order = [&cinematic](std::string_view path) {
    return cinematic.Object().Find(path)->Require<Engine::TextRenderer>().SortingOrder();
  };
  EXPECT_EQ(order("Back"), 6);
  EXPECT_EQ(order("Back/Hidden"), 6);
  EXPECT_EQ(order("Figure"), 7);
  EXPECT_EQ(order("Front"), 8);
  EXPECT_EQ(order("Deep/Glow"), 8);
}

TEST_F(SpecialSkillParts, ASequencePlaysItsSoundsInTurnSlowsDownAndLandsItsSkillOnceARun) {
  Engine::Preferences store;
  const Domain::User::Model::UserPreferences preferences{store};
  const auto& map = Build<Presentation::InGame::View::Map>(R"(
    <Map><MapCameraSetter id="mapCameraSetter" mapSize="@field"/><SpriteRenderer id="field" drawSize="13.34 7.5"/>
      <Object id="bases"/></Map>)");
  // Three sound events meet a list of two, so the third finds the queue empty and must stay
  // silent. ExecuteAttack likewise comes twice but may land the skill once.
  auto& cinematic = Build<SpecialSkillAnimator>(R"(
    <Object component="SequencePlayer SpecialSkillAnimator" seList="Se/A, Se/B">
      <sequence duration="1">
        <event at="0.1" name="PlaySeAndDequeue"/><event at="0.2" name="PlaySeAndDequeue"/>
        <event at="0.3" name="PlaySeAndDequeue"/><event at="0.4" name="ChangePlaySpeed" value="0.5"/>
        <event at="0.5" name="ExecuteAttack"/><event at="0.6" name="ExecuteAttack"/>
      </sequence>
    </Object>)");
  cinematic.Initialize(sounds, preferences, map);
  const auto& landings = Record(cinematic.OnExecuteAttack());
  const auto& ends = Record(cinematic.OnFinish());
  const auto& player = cinematic.Object().Require<Engine::SequencePlayer>();
  cinematic.Play({});
  // Stops between the speed change at 0.4 and the first attack at 0.5.
  loop.StepSeconds(0.45f);
  EXPECT_EQ(player.Speed(), 0.5f);
  // From 0.4 on the sequence runs at half speed: its remaining 0.6 seconds take 1.2, so the run
  // ends about 1.6 seconds after its start, within this wait.
  loop.StepSeconds(2);
  EXPECT_EQ(sounds.effects, (std::vector<std::string>{"Se/A", "Se/B"}));
  EXPECT_EQ(std::pair(landings.size(), ends.size()), std::pair(1UL, 1UL));

  // A new run has to undo what the last one left: the halved speed, the emptied sound queue and
  // the mark that the skill has landed.
  cinematic.Play({});
  EXPECT_EQ(player.Speed(), 1);
  loop.StepSeconds(3);
  EXPECT_EQ(sounds.effects.size(), 4U);
  EXPECT_EQ(std::pair(landings.size(), ends.size()), std::pair(2UL, 2UL));
}

using SpecialSkillShake = FieldFixture;

TEST_F(SpecialSkillShake, TremblesWithinItsStrengthAndComesBackToRest) {
  auto& cinematic = Build<SpecialSkillAnimator>(R"(
    <Object component="SpecialSkillAnimator" shakeDuration="0.5" shakeStrength="0.2">
      <Object id="cameraShaker" name="Shaker"/>
    </Object>)");
  Engine::SceneObject& shaker = *cinematic.Object().Find("Shaker");
  cinematic.ShakeCamera();
  float farthest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    loop.Step();
    const Vector3 at = shaker.LocalPosition();
    EXPECT_EQ(at.z, 0);
    // Strength limits each axis by itself, not the length of the offset.
    farthest = std::max({farthest, std::abs(at.x), std::abs(at.y)});
  }
  // Without a lower bound a shaker that never moves would pass.
  EXPECT_GT(farthest, 0.02f);
  EXPECT_LE(farthest, 0.2f + 1e-4f);
  loop.StepSeconds(0.4f);
  // Exactly zero, or repeated shakes would leave the camera a little further off each time.
  EXPECT_EQ(shaker.LocalPosition(), Vector3{});
}

}  // namespace
}  // namespace Vorlan::Testing
