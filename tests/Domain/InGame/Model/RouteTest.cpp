/*
 * Tests how units move along routes: positions and route definitions on their own, then enemies
 * that walk and are knocked back, then chargers that search for a way to a target and run it. Both
 * fixtures advance the battle clock and then call one update on the move status, so a unit gets on
 * only when a test does both. Units cover one world unit a second, which lets a distance double as
 * a time. Routes are set before the enemy or the path calculator that uses them is made.
 */
#include <gmock/gmock.h>

#include "Domain/InGame/Model/Route/ChargerMoveStatus.h"
#include "Support/Battle/BattleFixture.h"
#include "Support/Logs/Failures.h"
#include "Support/Logs/Logs.h"

namespace Vorlan::Testing {
namespace {

using ::testing::ElementsAre;

// MoveToward stops at its goal, so 9 units toward (3, 4), which is only 5 away, end exactly there.
// A negative distance moves straight away from the goal: -1 along the direction (0.6, 0.8) gives
// (-0.6, -0.8).
TEST(PositionTest, RoundsToFourDecimalsAndNeverOvershoots) {
  EXPECT_EQ(Position(1.23456f, -2.00004f).ToString(), "Position(1.2346, -2)");
  EXPECT_EQ(Position(0.00001f, 0), Position::Zero);
  EXPECT_FALSE(Position(1, 1).IsSamePosition({1, 1.0001f}));
  EXPECT_EQ(Position::Zero.MoveToward({3, 4}, 9), Position(3, 4));
  EXPECT_EQ(Position::Zero.MoveToward({3, 4}, -1), Position(-0.6f, -0.8f));
}

// A line has one name whichever end comes first: made from B to a, it is called a_B, although a
// plain byte comparison would put the capital first. Likewise the line from c back to B is found
// in a route that runs from B to c.
TEST(RouteTest, LinesKnowTheirNameAndTheirRoutes) {
  UnitDirections route{.Points = {{"s", 0, 0}, {"B", 1, 0}, {"c", 2, 0}, {"a", 2, 1}}, .SeamIndex = 1};
  const auto seam = DirectionLine::CreateOnLine(route.Point(1), route.Point(3));
  EXPECT_EQ(seam.LineName(), "a_B");
  EXPECT_TRUE(DirectionLine::CreateOnLine(route.Point(2), route.Point(1)).ExistsInDirections(route));
  EXPECT_FALSE(seam.ExistsInDirections(route));
  // The line from the last point to the seam point belongs to the route only when the route is a
  // loop, so the same line is now found.
  route.DirectionType = DirectionType::Loop;
  EXPECT_TRUE(seam.ExistsInDirections(route));
}

TEST(RouteTest, RoutesThatCannotBeWalkedAreRejected) {
  UnitDirectionsList list;
  EXPECT_THAT([&] { list.Set({MakeRoute(3, {})}); }, FailsWith("Route 3 has no points"));
  // With two points the valid indices are 0 and 1. A loop may have its seam on the last point, but
  // a ping-pong route of two points may not, since nothing would be left to walk back and forth
  // on.
  for (const auto [type, seam] : {std::pair{DirectionType::Loop, 2}, {DirectionType::Loop, -1}, {DirectionType::PingPong, 1}}) {
    EXPECT_THAT([&] { list.Set({MakeRoute(3, {{0, 0}, {1, 0}}, type, seam)}); }, FailsWith("seam index"));
  }
  // The refused routes were not stored, so looking up id 3 still fails.
  EXPECT_THAT([&] { (void)list.Get(3); }, FailsWith("指定の経路が見つかりません. id = 3"));
}

/// Walks at one world unit a second on three sides of a square, after a lead-in from (-2, 0).
class WalkerTest : public BattleFixture {
 protected:
  // The default route has a lead-in of 2 units up to point 1, then three sides of 2 units each. On
  // a loop the line from (0, 2) back to the seam at (0, 0) adds a fourth side, which makes a lap
  // of 8.
  void Start(DirectionType type, int seam = 1, const std::vector<Vector2>& points = {{-2, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 2}}) {
    routes.Set({MakeRoute(0, points, type, seam)});
    enemy = &AddEnemy();
    move = enemy->MoveStatus();
  }

  // The whole distance is covered by a single update, so one call may have to pass several
  // corners, or several laps.
  Position Walk(float distance) {
    Tick(distance);
    move->Update();
    return enemy->Position().Value();
  }

  /// Runs a whole knock-back in steps of 0.7.
  Position KnockBack() {
    enemy->StartKnockBack();
    // The limit of 20 steps keeps a knock-back that never finishes from hanging the test.
    for (int step = 0; step < 20 && enemy->IsInKnockBack(); ++step) {
      Tick(0.07f);
      move->UpdateKnockBack();
    }
    EXPECT_EQ(enemy->UnitRoutineType().Value(), RoutineType::Movement);
    return enemy->Position().Value();
  }

  IEnemyUnit* enemy = nullptr;
  EnemyMoveStatus* move = nullptr;
};

class OneWayWalkerTest : public WalkerTest, public ::testing::WithParamInterface<DirectionType> {};
INSTANTIATE_TEST_SUITE_P(Kinds, OneWayWalkerTest, ::testing::Values(DirectionType::Normal, DirectionType::Stay));

// A one-way route is walked once and then completes. Each knock-back returns the enemy to the last
// point behind it, and at the first point it has nowhere further to go.
TEST_P(OneWayWalkerTest, WalksToTheEndAndIsKnockedBackAPointAtATime) {
  Start(GetParam());
  const auto& completions = Record(move->OnComplete());
  EXPECT_EQ(KnockBack(), Position(-2, 0));
  EXPECT_EQ(Walk(2), Position(0, 0));
  // Arriving exactly on point 1 does not yet move the index on to point 2.
  EXPECT_EQ(enemy->Placement().NextPointIndex(), 1);
  EXPECT_TRUE(enemy->Placement().IsRight());
  // Two units lead to the corner at (2, 0) and the third goes up the next side. A walker going
  // straight up does not count as facing right.
  EXPECT_EQ(Walk(3), Position(2, 1));
  EXPECT_FALSE(enemy->Placement().IsRight());
  EXPECT_EQ(KnockBack(), Position(2, 0));
  EXPECT_EQ(KnockBack(), Position(0, 0));
  EXPECT_TRUE(enemy->Placement().IsRight());
  // From (0, 0) the walk takes 2 to (2, 0), 2 to (2, 2) and 1.5 back along the top, which leaves
  // half a unit before the end.
  EXPECT_EQ(Walk(5.5f), Position(0.5f, 2));
  EXPECT_TRUE(completions.empty());
  EXPECT_EQ(Walk(9), Position(0, 2));
  EXPECT_EQ(completions.size(), 1);
}

// Until the first lap is done the way back leads into the lead-in; afterwards it leads over the
// seam to the last point.
TEST_F(WalkerTest, ALoopClosesOnItsSeamAndKnocksBackAcrossItOnlyAfterALap) {
  Start(DirectionType::Loop);
  Walk(3);
  EXPECT_EQ(KnockBack(), Position(0, 0));
  EXPECT_EQ(KnockBack(), Position(-2, 0));
  // The lead-in takes 2 and three sides take 6, so the ninth unit is spent on the closing side.
  // The lap counts as completed only once the walker has passed the seam.
  EXPECT_EQ(Walk(9), Position(0, 1));
  EXPECT_FALSE(enemy->Placement().IsCompletedFirstLoop());
  EXPECT_EQ(Walk(2), Position(1, 0));
  EXPECT_TRUE(enemy->Placement().IsCompletedFirstLoop());
  EXPECT_EQ(KnockBack(), Position(0, 0));
  EXPECT_EQ(KnockBack(), Position(0, 2));
  EXPECT_EQ(KnockBack(), Position(2, 2));
  // 17 is two laps of 8 and one unit more, from (2, 2) to (1, 2).
  EXPECT_EQ(Walk(17), Position(1, 2));
}

// Both legs of this loop lie on the same line, so position alone cannot tell which point is
// behind. At (1, 0) the way back is (0, 0) on the outward leg and (2, 0) on the return leg.
TEST_F(WalkerTest, ATwoPointLoopKnocksBackAgainstItsHeading) {
  Start(DirectionType::Loop, 0, {{0, 0}, {2, 0}});
  Walk(1);
  EXPECT_EQ(KnockBack(), Position(0, 0));
  Walk(3);
  EXPECT_EQ(KnockBack(), Position(2, 0));
}

TEST_F(WalkerTest, APingPongTurnsAtItsEndAndItsSeam) {
  Start(DirectionType::PingPong);
  // Eight units reach the end at (0, 2), and the remaining three lead back by (2, 2) to (2, 1).
  // Walking backward, the enemy is knocked toward the end of the route, and no further than the
  // end.
  EXPECT_EQ(Walk(11), Position(2, 1));
  EXPECT_EQ(KnockBack(), Position(2, 2));
  EXPECT_EQ(KnockBack(), Position(0, 2));
  EXPECT_EQ(KnockBack(), Position(0, 2));
  // Six units lead back to the seam at (0, 0), where the walker turns, and the seventh is walked
  // forward again.
  EXPECT_EQ(Walk(7), Position(1, 0));
  EXPECT_FALSE(enemy->Placement().IsReverseRoute());
  EXPECT_EQ(KnockBack(), Position(0, 0));
  EXPECT_EQ(KnockBack(), Position(0, 0)) << "never back into the lead-in";
}

TEST_F(WalkerTest, APauseDoesNotTurnABackwardWalkerRound) {
  Start(DirectionType::PingPong);
  Walk(9);
  // An update with no time passed must keep the backward heading. The walker stands at (1, 2); had
  // it turned round, the next two units would end at (1, 2) again instead of (2, 1).
  Walk(0);
  EXPECT_EQ(Walk(2), Position(2, 1));
}

// Going round a section of length zero uses up none of the distance, so the walk has to stop there
// by itself instead of waiting for the distance to run out. The last case reaches this with two
// points in the same place.
TEST_F(WalkerTest, ARepeatingSectionWithoutLengthHoldsTheWalker) {
  const struct {
    DirectionType type;
    int seam;
    std::vector<Vector2> points;
  } cases[] = {{DirectionType::Loop, 0, {{1, 0}}},
               {DirectionType::Loop, 1, {{0, 0}, {1, 0}}},
               {DirectionType::PingPong, 0, {{1, 0}}},
               {DirectionType::PingPong, 1, {{0, 0}, {1, 0}, {1, 0}}}};
  for (const auto& [type, seam, points] : cases) {
    Start(type, seam, points);
    Walk(5);
    EXPECT_EQ(Walk(5), Position(1, 0));
    // Each case starts a new enemy and replaces the pointers, so the former one is taken out
    // first.
    enemy->Kill();
  }
}

// A second blocker replaces the first, after which the withdrawal of the first changes nothing.
// The enemy idles in place and cannot be blocked until the second leaves.
TEST_F(WalkerTest, OnlyThePresentBlockerFreesTheEnemy) {
  Start(DirectionType::Normal);
  auto& former = AddAlly();
  auto& present = AddAlly();
  const auto& idles = Record(move->OnIdle());
  move->SetBlockedUnit(former);
  move->SetBlockedUnit(present);
  former.Withdrawal();
  EXPECT_EQ(Walk(1), Position(-2, 0));
  EXPECT_EQ(idles.size(), 1);
  EXPECT_FALSE(enemy->IsBlockable());
  present.Withdrawal();
  EXPECT_EQ(Walk(1), Position(-1, 0));
}

// The second start during a knock-back is ignored and reported only once. An enemy killed in the
// middle gets no completion notice, even when its knock-back is updated afterwards.
TEST_F(WalkerTest, AKnockBackBreaksOffAnAttackAndNeverCompletesForTheDead) {
  Start(DirectionType::Normal);
  const auto& starts = Record(enemy->OnStartKnockBack());
  const auto& ends = Record(enemy->OnCompletedKnockBack());
  enemy->AttackStatus().AttackStart({});
  EXPECT_FALSE(move->IsMovable());
  enemy->StartKnockBack();
  enemy->StartKnockBack();
  EXPECT_TRUE(move->IsMovable());
  EXPECT_FALSE(enemy->IsInAttackAnimation());
  enemy->Kill();
  Tick();
  move->UpdateKnockBack();
  EXPECT_EQ(starts.size(), 1);
  EXPECT_TRUE(ends.empty());
}

// An enemy with a behaviour tree keeps a separate knock-back state, which ends when the tree
// reports it, not through UpdateKnockBack. Listeners still get the same completion notice.
TEST_F(WalkerTest, ABehaviourTreeRunsItsOwnKnockBack) {
  auto& named = AddEnemy({.Behavior = 3});
  const auto& ends = Record(named.OnCompletedKnockBack());
  named.StartKnockBack();
  EXPECT_TRUE(named.IsInBTKnockBack());
  EXPECT_FALSE(named.IsInKnockBack());
  named.OnCompletedBTKnockBack();
  EXPECT_FALSE(named.IsInBTKnockBack());
  EXPECT_EQ(ends.size(), 1);
}

/// Route 0 is a straight lane and route 1 a detour that leaves and rejoins it; 2 is a separate lane, and 3 is flown.
class ChargerTest : public BattleFixture {
 protected:
  // Called while the members are initialised, so that the calculator below is built from filled
  // routes. It can use the list because the base class is constructed first.
  static const UnitDirectionsList& Load(UnitDirectionsList& list) {
    auto air = MakeRoute(3, {{0, 0}, {0, 1}});
    air.IsGround = false;
    list.Set({MakeRoute(0, {{6, 0}, {4, 0}, {2, 0}, {0, 0}}), MakeRoute(1, {{0, 0}, {0, 3}, {4, 0}}),
              MakeRoute(2, {{1, -1}, {2, -1}}), air});
    return list;
  }

  IAllyCharger& AddCharger(Vector2 at, int searchRange = 1000) {
    return dynamic_cast<IAllyCharger&>(AddAlly({.Type = UnitType::Charger, .SearchRange = searchRange}, at));
  }

  // Puts an enemy some distance along its route without moving the clock, so that chargers already
  // on the field are not affected.
  IEnemyUnit& AddWalker(int route, float walked) {
    auto& enemy = AddEnemy({.Route = route});
    EnemyMoveRoute(enemy.Placement(), routes.Get(route)).GetNextPosition(walked).ApplyTo(enemy.Placement());
    return enemy;
  }

  IChargerMoveStatus& Charge(IAllyCharger& charger, IEnemyDamageable& target) {
    charger.SetTarget(&target);
    charger.ChangeMoveStatus(std::make_shared<ChargeMoveToTargetStatus>(toEnemy, time, charger, target));
    return *charger.MoveStatus();
  }

  Position Run(IAllyCharger& charger, float distance) {
    Tick(distance);
    charger.MoveStatus()->Update();
    return charger.Position().Value();
  }

  // The order matters: the two searches take the graph, so it has to be constructed before them.
  UnitDirectionCalculator graph{Load(routes)};
  UnitDirectionCalculatorToEnemy toEnemy{graph};
  UnitDirectionCalculatorToOriginPosition toOrigin{graph};
};

// The enemy stands at (5, 0), between (6, 0) and (4, 0), and each end is searched for in turn. By
// (6, 0) the straight lane gives 6 + 1 = 7 and the detour 10 + 1 = 11; by (4, 0) they give 4 + 1 =
// 5 and 8 + 1 = 9.
TEST_F(ChargerTest, TheSearchListsEveryLoopFreePathWithinRange) {
  const auto& enemy = AddWalker(0, 1).Placement();
  const auto distances = [&](int searchRange) {
    std::vector<float> all;
    for (const auto& route : toEnemy.GetMoveRoutes(AddCharger({0, 0}, searchRange), enemy))
      all.push_back(route.GetDistanceToTarget());
    return all;
  };
  EXPECT_THAT(distances(600), ElementsAre(7, 11, 5, 9));
  // The range is in pixels, 100 to a unit, and limits the straight distance, not the length of the
  // path, so a way of 9 units still counts. At 599 the end at (6, 0) drops out, and at 499 the
  // enemy itself does.
  EXPECT_THAT(distances(599), ElementsAre(5, 9));
  EXPECT_THAT(distances(499), ElementsAre());
  EXPECT_EQ(toEnemy.GetShortestDistance(AddCharger({0, 0}), enemy), 5);
}

// The range is measured to the route's point as the map gives it, not to the position it rounds to.
TEST_F(ChargerTest, APointAHairBeyondTheRangeIsOutOfIt) {
  // Rounded to four decimals this point would be at 6 and exactly within range; unrounded it lies
  // at 600.003 pixels.
  routes.Set({MakeRoute(0, {{0, 0}, {6.00003F, 0}})});
  UnitDirectionCalculator lane(routes);
  const auto found = UnitDirectionCalculatorToEnemy(lane).GetMoveRoutes(AddCharger({0, 0}, 600), AddWalker(0, 1).Placement());
  EXPECT_EQ(found.size(), 1U) << "only the way to the near end of the enemy's segment";
}

TEST_F(ChargerTest, NoPathLeadsToAnotherGroupOrIntoTheAir) {
  auto& charger = AddCharger({0, 0});
  EXPECT_FALSE(toEnemy.IsInRangeTarget(charger, AddWalker(2, 0.5f).Placement()));
  // The flown route starts at the very point where the charger stands, yet gives no way. The
  // largest float stands for no path.
  EXPECT_EQ(toEnemy.GetShortestDistance(charger, AddWalker(3, 0.5f).Placement()), std::numeric_limits<float>::max());
}

// The closing line from (0, 1) to (0, 0) is 1 long, while the way round by (3, 1) and (3, 0) to
// that same point is 7.
TEST_F(ChargerTest, TheSeamOfALoopIsAShortCut) {
  routes.Set({MakeRoute(0, {{-1, 0}, {0, 0}, {3, 0}, {3, 1}, {0, 1}}, DirectionType::Loop, 1)});
  UnitDirectionCalculator ring(routes);
  EXPECT_EQ(UnitDirectionCalculatorToEnemy(ring).GetShortestDistance(AddCharger({0, 1}), AddFort().Placement()), 2);
}

TEST_F(ChargerTest, RunsToItsTargetWaitsForItsAttackAndRunsBack) {
  auto& charger = AddCharger({0, 0});
  auto& status = Charge(charger, AddWalker(0, 0.5f));
  const auto& arrivals = Record(status.OnComplete());
  const auto& idles = Record(status.OnIdle());
  EXPECT_EQ(Run(charger, 0), Position(0, 0));
  EXPECT_EQ(Run(charger, 3), Position(3, 0));
  EXPECT_EQ(Run(charger, 1.25f), Position(4.25f, 0));
  EXPECT_EQ(Run(charger, 9), Position(5.5f, 0));
  // Reaching the target is not yet completion: while the charger's attack runs, updates only wait,
  // and the notice comes once the attack time has passed.
  charger.AttackStatus().AttackStart({});
  Run(charger, 1);
  EXPECT_TRUE(arrivals.empty());
  charger.AttackStatus().UpdateCoolTime(1);
  Run(charger, 1);
  EXPECT_EQ(arrivals.size(), 1);
  EXPECT_EQ(idles.size(), 2);

  charger.ChangeMoveStatus(std::make_shared<ChargeMoveToOriginStatus>(toOrigin, time, charger));
  // The status is replaced from inside its own completion notice, in the middle of an update. The
  // change counter is attached after the switch to the way back, so it counts only this
  // replacement.
  charger.MoveStatus()->OnComplete().Subscribe(lifetime,
                                               [&] { charger.ChangeMoveStatus(std::make_shared<ChargerNotMoveStatus>()); });
  const auto& changes = Record(charger.OnChangeMoveStatus());
  EXPECT_EQ(Run(charger, 4), Position(1.5f, 0));
  EXPECT_EQ(Run(charger, 4), Position(0, 0));
  EXPECT_EQ(changes.size(), 1);
  EXPECT_TRUE(charger.CurrentDirectionLine().IsEqualsOnLine(charger.Placement().DirectionPointLabel()));
}

// An enemy that reached the bastion is not dead but can no longer be chased. The charger cancels
// once, stays where it is and forgets the target.
TEST_F(ChargerTest, DropsATargetThatLeftTheFieldAlive) {
  auto& charger = AddCharger({0, 0});
  auto& enemy = AddWalker(0, 1);
  enemy.ReachBastion();
  const auto& cancels = Record(Charge(charger, enemy).OnCancel());
  Run(charger, 1);
  EXPECT_EQ(Run(charger, 1), Position(0, 0));
  EXPECT_EQ(cancels.size(), 1);
  EXPECT_EQ(charger.Target(), nullptr);
}

TEST_F(ChargerTest, AWayWithNeitherPointsNorEnemyEndsWhereTheChargerStands) {
  auto& charger = AddCharger({2, 0});
  const ChargerMoveRoute nowhere(charger, {}, nullptr);
  const auto next = nowhere.GetNextPosition(1);
  EXPECT_EQ(next.Position, Position(2, 0));
  EXPECT_TRUE(next.DirectionLine.IsEqualsOnLine(charger.CurrentDirectionLine()));
  EXPECT_TRUE(next.IsComplete);
  EXPECT_EQ(nowhere.GetDistanceToTarget(), 0);
}

TEST_F(ChargerTest, StaysPutOnAPointOffTheGroundRoutes) {
  ExpectErrorLog("I don't think I'll get there :Position(0, 1)");
  ExpectErrorLog("route not found");
  // The point (0, 1) lies between two points of route 1 but is a point of the flown route only, so
  // a search has nowhere on the ground to start from.
  auto& charger = AddCharger({0, 1});
  auto& enemy = AddWalker(0, 5);
  EXPECT_FALSE(toEnemy.IsInRangeTarget(charger, enemy.Placement()));
  EXPECT_FALSE(toEnemy.IsInRangeTarget(charger, enemy.Placement()));
  EXPECT_EQ(std::ranges::count_if(LoggedLines(Log::Level::Error),
                                  [](const std::string& line) { return line.find("I don't think") != std::string::npos; }),
            2)
      << "each search tells of it";
  charger.ChangeMoveStatus(std::make_shared<ChargeMoveToOriginStatus>(toOrigin, time, charger));
  const auto& cancels = Record(charger.MoveStatus()->OnCancel());
  EXPECT_EQ(Run(charger, 1), Position(0, 1));
  EXPECT_EQ(cancels.size(), 1);
}

}  // namespace
}  // namespace Vorlan::Testing
