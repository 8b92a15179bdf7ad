#include <gmock/gmock.h>

#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/View/EnemyMoveRouteTrail/TrailPath.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Support/Failures.h"

namespace Vorlan::Testing {
namespace {

using namespace Presentation::InGame::View;

class BattleMap : public FieldFixture {
 protected:
  Engine::CameraRig& rig = Build<Engine::CameraRig>(R"(<Camera component="CameraRig"/>)");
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
  EXPECT_FLOAT_EQ(depth("A", "Nowhere", 4), 4);
}

TEST_F(BattleMap, RoutesBecomeModelsOrSayWhatTheyLack) {
  const UnitDirections route = map.GetDirectionById(4)->ToModel();
  EXPECT_EQ(std::tuple(route.DirectionType, route.SeamIndex, route.IsGround), std::tuple(DirectionType::Loop, 1, false));
  EXPECT_EQ(route.Point(0).Position3d(), (Vector3{0, 5, 5}));
  EXPECT_THAT([this] { (void)map.GetDirectionById(5)->ToModel(); }, FailsWith("Nowhere"));
  EXPECT_EQ(map.GetDirectionById(6), nullptr);
}

TEST_F(BattleMap, TheCameraShowsTheWholeFieldOnAnyScreen) {
  map.SetMapCamera(4.0f / 3);
  EXPECT_NEAR(rig.ScreenSize(), 5, 0.01);
  EXPECT_NEAR(*rig.Boundaries().right, 6.67, 0.01);
  EXPECT_NEAR(*rig.Boundaries().top, 5, 0.01);
  map.SetMapCamera(21.0f / 9);
  EXPECT_EQ(rig.ScreenSize(), 3.75f);
  EXPECT_NEAR(*rig.Boundaries().left, -8.75, 0.01);
}

TEST(TrailPathTest, EachKindOfRouteIsShownItsOwnWay) {
  const std::tuple<DirectionType, int, std::string, int> cases[]{
      {DirectionType::Normal, 0, "012", 2},         {DirectionType::Stay, 0, "012", 2},
      {DirectionType::PingPong, 1, "01210", 1},     {DirectionType::Loop, 1, "01212121", 1},
      {DirectionType::Loop, 0, "0120120120120", 1},
  };
  for (const auto& [type, seam, expected, plays] : cases) {
    UnitDirections route = MakeRoute(0, {{0, 0}, {1, 0}, {2, 0}}, type);
    route.SeamIndex = seam;
    const TrailPath path = TrailPath::Of(route);
    std::string visited;
    for (const Vector3 point : path.Points) visited += std::to_string(RoundToInt(point.x));
    EXPECT_EQ(std::pair(visited, path.PlayCount), std::pair(expected, plays));
  }
}

}  // namespace
}  // namespace Vorlan::Testing
