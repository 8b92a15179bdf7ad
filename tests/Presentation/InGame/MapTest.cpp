/*
 * Checks the battle map's geometry and the trails that show enemy routes. The map is built from a
 * small XML field with labelled points and routes, then asked for depths, route models and camera
 * limits. The trails are stepped frame by frame while their positions are compared with the
 * route's points, and a fake judgement ends one at a chosen moment.
 */
#include <gmock/gmock.h>

#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/View/EnemyMoveRouteTrail/EnemyMoveRouteTrail.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Support/Logs/Failures.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {
namespace {

using namespace Presentation::InGame::View;

class BattleMap : public FieldFixture {
 protected:
  Engine::CameraRig& rig = Build<Engine::CameraRig>(R"(<Camera component="CameraRig"/>)");
  // Route 5 names a label that no point has. The map still builds with it; the failure comes when
  // that route is turned into a model.
  Map& map = Build<Map>(R"(
    <Map>
      <MapCameraSetter id="mapCameraSetter" mapSize="@field" screenSize="3.75"/>
      <SpriteRenderer id="field" sprite="Particles/Dot" drawSize="13.34 7.5"/>
      <Object id="bases"/>
      <Object id="roof" y="2" z="10"/>
      <DirectionPoint label="A" y="3"/> <DirectionPoint label="B" y="5"/> <DirectionPoint label="Twin" y="3" parent="@roof"/>
      <Directions number="4" labels="B, Twin" directionType="Loop" seamIndex="1" isGround="false"/>
      <Directions number="5" labels="A, Nowhere"/>
    </Map>)");
};

TEST_F(BattleMap, AUnitStandsInFrontOfItsStretchOfRoad) {
  // Builds a line between two labels and returns the z for a unit at height y. From A to B the
  // results are y less 1: height 4 gives 3, and 7, beyond B at 5, gives 6, so the depth is not
  // held to the ends of the stretch.
  const auto depth = [this](const char* from, const char* to, float y) {
    const UnitDirectionPoint first(from, 0, 0);
    const UnitDirectionPoint second(to, 0, 0);
    return map.CalculatePosition(DirectionLine::CreateOnLine(first, second), {0, y}).z;
  };
  EXPECT_FLOAT_EQ(depth("A", "A", 3), 2);
  EXPECT_FLOAT_EQ(depth("A", "B", 4), 3);
  EXPECT_FLOAT_EQ(depth("A", "B", 7), 6);
  EXPECT_FLOAT_EQ(depth("Twin", "Twin", 3), 8.02f);
  EXPECT_FLOAT_EQ(depth("A", "Twin", 3), 2) << "A stretch without length";
  // With an unknown label there is no stretch to stand before, and the depth is the height itself.
  EXPECT_FLOAT_EQ(depth("A", "Nowhere", 4), 4);
}

TEST_F(BattleMap, RoutesBecomeModelsOrSayWhatTheyLack) {
  const UnitDirections route = map.GetDirectionById(4)->ToModel();
  EXPECT_EQ(std::tuple(route.DirectionType, route.SeamIndex, route.IsGround), std::tuple(DirectionType::Loop, 1, false));
  // The first label of route 4 is B, at y = 5, and its z equals its height.
  EXPECT_EQ(route.Point(0).Position3d(), (Vector3{0, 5, 5}));
  EXPECT_THAT([this] { (void)map.GetDirectionById(5)->ToModel(); }, FailsWith("Nowhere"));
  // An unknown number gives null rather than a failure, so callers have to check.
  EXPECT_EQ(map.GetDirectionById(6), nullptr);
}

TEST_F(BattleMap, TheCameraShowsTheWholeFieldOnAnyScreen) {
  // The field is 13.34 wide, half of it 6.67. At 4:3 the screen size, half the visible height,
  // must be 6.67 / 1.333, about 5, to fit the width.
  map.SetMapCamera(4.0f / 3);
  EXPECT_NEAR(rig.ScreenSize(), 5, 0.01);
  EXPECT_NEAR(*rig.Boundaries().right, 6.67, 0.01);
  EXPECT_NEAR(*rig.Boundaries().top, 5, 0.01);
  // At 21:9 the width would need only about 2.86, less than the set 3.75, so 3.75 stays and the
  // left edge lies at 3.75 * 2.333 = 8.75 from the middle.
  map.SetMapCamera(21.0f / 9);
  EXPECT_EQ(rig.ScreenSize(), 3.75f);
  EXPECT_NEAR(*rig.Boundaries().left, -8.75, 0.01);
}

/// A verdict that the test gives.
struct FakeJudgement final : IJudgement {
  [[nodiscard]] Stream<> OnVictory() const override { return victory; }
  [[nodiscard]] Stream<> OnDefeat() const override { return defeat; }
  [[nodiscard]] Stream<> OnContinue() const override { return continued; }
  void Continue() override {}
  Subject<> victory;
  Subject<> defeat;
  Subject<> continued;
};

class RouteTrail : public FieldFixture {
 protected:
  /// The points that a trail arrives at, in order, until it stops, with how often its kind is played.
  std::pair<std::string, int> Walk(DirectionType type, int seam) {
    // Off one line, so that no way between two points passes a third.
    const std::vector<Vector2> points{{0, 0}, {1, 0}, {2, 1}};
    UnitDirections route = MakeRoute(0, points, type);
    route.SeamIndex = seam;
    const auto behaviour = EnemyMoveRouteTrailBehaviourBase::Create(time, route, judgement);
    Engine::SceneObject& trail = NewRoot("Trail");
    behaviour->Play(trail, 30);
    std::string visited = "0";
    // The frame limit ends the walk if a trail never stops; the text would then be too long or the
    // wrong one.
    for (int frame = 0; frame < 600 && behaviour->IsActive(); ++frame) {
      loop.Step();
      const Vector3 at = trail.Position();
      for (std::size_t index = 0; index < points.size(); ++index) {
        const char name = static_cast<char>('0' + index);
        // Exact comparison works because a trail lands on its points and does not overshoot them.
        // Looking at the last name keeps a trail that rests on a point from being noted twice.
        if (at.x == points[index].x && at.y == points[index].y && visited.back() != name) visited += name;
      }
    }
    return {visited, behaviour->PlayCount()};
  }

  FakeJudgement judgement;
};

TEST_F(RouteTrail, EachKindOfRouteIsShownItsOwnWay) {
  // A loop goes back from the last point to its seam: seam 1 returns to 1 three times, seam 0
  // returns to 0 four times. A ping-pong goes out and back once.
  const std::tuple<DirectionType, int, std::string, int> cases[]{
      {DirectionType::Normal, 0, "012", 2},         {DirectionType::Stay, 0, "012", 2},
      {DirectionType::PingPong, 1, "01210", 1},     {DirectionType::Loop, 1, "01212121", 1},
      {DirectionType::Loop, 0, "0120120120120", 1},
  };
  for (const auto& [type, seam, expected, plays] : cases) EXPECT_EQ(Walk(type, seam), std::pair(expected, plays));
}

TEST_F(RouteTrail, LingersAtItsEndOrGoesAtOnceAtTheVerdictAndStandsStillInAPause) {
  const UnitDirections route = MakeRoute(0, {{0, 0}, {1, 0}}, DirectionType::Normal);
  Engine::SceneObject& ending = NewRoot("Ending");
  const auto reaching = EnemyMoveRouteTrailBehaviourBase::Create(time, route, judgement);
  int reached = 0;
  // Declared after the counter, so the subscription ends before the counter goes.
  Lifetime watching;
  reaching->OnReachToLastPoint().Subscribe(watching, [&reached] { ++reached; });
  reaching->Play(ending, 30);
  // At 30 the short way is done well within 0.2 seconds, yet the trail is still shown; by 0.6
  // seconds it is hidden.
  loop.StepSeconds(0.2f);
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(ending.ActiveSelf());
  loop.StepSeconds(0.4f);
  EXPECT_FALSE(ending.ActiveSelf());

  Engine::SceneObject& running = NewRoot("Running");
  const auto stopped = EnemyMoveRouteTrailBehaviourBase::Create(time, route, judgement);
  // At 1 the trail is still on its way when the verdict comes, so hiding it cannot be the ordinary
  // ending.
  stopped->Play(running, 1);
  time.ChangeScale(0);
  loop.StepSeconds(1);
  EXPECT_EQ(running.Position().x, 0);
  time.ChangeScale(1);
  loop.StepSeconds(0.3f);
  EXPECT_GT(running.Position().x, 0.2f);
  // No step follows: the trail has to stop inside the signal itself.
  judgement.victory.OnNext();
  EXPECT_FALSE(running.ActiveSelf());
  EXPECT_FALSE(stopped->IsActive());
}

}  // namespace
}  // namespace Vorlan::Testing
