/*
 * Covers how units enter, move about and leave the battle: the conditions of enemy orders, forts
 * and new waves, the end of a route, the placing, relocating and withdrawing of allies, and the
 * cheats. Times are taken from the battle's own clock, and a recorder hears only what follows its
 * creation, so the tests ask for one right after opening or starting. Refusals are checked by
 * their message or reason and by what they leave unchanged.
 */
#include "Domain/InGame/Model/Flow/Bastion.h"
#include "Domain/InGame/UseCase/Debug/EnemyCheats.h"
#include "Domain/InGame/UseCase/Spawn/Despawning.h"
#include "Installation/Battle/SystemsFixture.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Testing {
namespace {

using enum EnemySpawnCondition;

class SpawnSystemsTest : public SystemsFixture {
 protected:
  /// The battle times at which the order with that id spawns from now on.
  const std::vector<float>& SpawnTimes(int orderId) {
    // The enemy carries its order id as text, so the number is turned into text for the
    // comparison.
    const auto spawns = Get<EnemySpawner>().OnSpawned().Where(
        [orderId](const IEnemyUnit* enemy) { return enemy->EnemyOrderId().Value() == std::to_string(orderId); });
    return Record(spawns.Select([this] { return Get<IInGameTime>().Time(); }));
  }
  float Cost() { return Get<IPlayerCost>().Cost().Value(); }
  // Reads the history, so a fort keeps its index after it has fallen.
  IEnemyFort& Fort(int index) { return *Get<ISpawnedHistoryUnitList>().GetHistoryFortList()[index]; }
};

TEST_F(SpawnSystemsTest, FortsAndAlreadyOrdersAppearDuringTheOpeningAndTimedOnesAfterIt) {
  plan.Waves.AddFort(1, {});
  AddAtOnce({.Speed = 0, .SpawnLimit = 2, .SpawnInterval = 9000});
  plan.Waves.Add(1, {.OrderId = 2, .Speed = 0, .SpawnLimit = 3, .SpawnInterval = 5000, .ConditionValue = 3000});
  Open();
  const auto& timed = SpawnTimes(2);
  Run(5);
  EXPECT_EQ(Fort(0).UnitIndex().Value(), 0);
  ASSERT_EQ(battle->Enemies().size(), 2);
  // Forts and enemies share one numbering: the fort took 0, so the two enemies have 1 and 2.
  EXPECT_EQ(Enemy(1).Index().Value(), 2);

  battle->SetMode(InGameMode::Play);
  Run(20);
  // The five seconds of opening do not count. The first comes 3 s into play and the others 5 s
  // apart; the limit of 3 rules out a fourth at 18 s, although the run lasts 20 s.
  EXPECT_THAT(timed, ElementsAre(3, 8, 13));
}

TEST_F(SpawnSystemsTest, ANewWaveBringsItsFortsAtOnceAndItsEnemiesATickLater) {
  AddAtOnce({});
  plan.Waves.Add(2, {});
  plan.Waves.AddFort(2, {});
  Start();
  // With its only enemy gone the first wave is over. The next tick brings the fort of the second,
  // and the tick after that its enemy.
  Enemy(0).Kill();
  Run();
  EXPECT_EQ(Get<ISpawnedUnitList>().GetFortList().Count(), 1);
  EXPECT_THAT(battle->Enemies(), IsEmpty());
  Run();
  EXPECT_EQ(battle->Enemies().size(), 1);
}

TEST_F(SpawnSystemsTest, TargetedOrdersFollowTheirEnemyOrFort) {
  plan.Waves.AddFort(1, {.OrderId = 7});
  plan.Waves.Add(1, {.OrderId = 8, .Speed = 0, .ConditionValue = 1000});
  plan.Waves.Add(
      1,
      {.OrderId = 1, .Speed = 0, .SpawnLimit = 9, .Condition = SpecifiedEnemyAlive, .ConditionValue = 500, .ConditionTarget = 7});
  // 5000 parts in ten thousand is half: the order opens once its target is down to 500 of 1000.
  plan.Waves.Add(1, {.OrderId = 2, .Condition = SpecifiedEnemyWeakened, .ConditionValue = 5000, .ConditionTarget = 8});
  plan.Waves.Add(1, {.OrderId = 3, .Condition = SpecifiedEnemyWeakened, .ConditionValue = 1, .ConditionTarget = 7});
  Start();
  const auto& whileFortStands = SpawnTimes(1);
  const auto& onceWounded = SpawnTimes(2);
  const auto& onceFortIsGone = SpawnTimes(3);

  Run(2);
  // Enemy(1) is the one from order 8, since order 1 has already spawned at 0.5 s. 499 leaves it at
  // 501, just above the threshold, and the next point opens the order.
  Hurt(Enemy(1), 499);
  Run(1);
  Hurt(Enemy(1), 1);
  Fort(0).Kill();
  Run(2);

  // Starts at 0.5 s and repeats each second; the fort falls at 3 s, so nothing follows at 3.5 s.
  EXPECT_THAT(whileFortStands, ElementsAre(0.5f, 1.5f, 2.5f));
  EXPECT_THAT(onceWounded, ElementsAre(3 + HeadlessBattle::Frame));
  // A fallen fort counts as weakened below even the smallest rate, and its order opens in the same
  // frame as the other.
  EXPECT_EQ(onceFortIsGone, onceWounded);
}

TEST_F(SpawnSystemsTest, AWeakenedTargetOpensItsOrderAtTheRateItself) {
  plan.Waves.Add(1, {.OrderId = 8, .HP = 10000, .Speed = 0});
  plan.Waves.Add(1, {.OrderId = 2, .Speed = 0, .Condition = SpecifiedEnemyWeakened, .ConditionValue = 3, .ConditionTarget = 8});
  Start();
  const auto& spawns = SpawnTimes(2);
  Run(1);
  // 4 of 10000 are left, one above the limit. The next point reaches 3 exactly, and reaching the
  // limit is enough.
  Hurt(Enemy(0), 9996);
  Run(1);
  EXPECT_THAT(spawns, IsEmpty());
  Hurt(Enemy(0), 1);
  Run();
  EXPECT_EQ(spawns.size(), 1) << "3 of 10000 is the rate of 3 parts in ten thousand";
}

TEST_F(SpawnSystemsTest, AMissingRouteIsLoggedOnceAndHoldsUpNoOtherOrder) {
  ExpectErrorLog("指定の経路が見つかりません. id = 42");
  ExpectErrorLog("指定の経路が見つかりません. id = 43");
  // The broken orders stand before the good ones, so an order that stopped the queue would keep
  // the others from appearing.
  plan.Waves.AddFort(1, {.Route = 43});
  plan.Waves.AddFort(1, {});
  AddAtOnce({.Route = 42});
  AddAtOnce({});
  Start();
  Run(1);
  ASSERT_EQ(battle->Enemies().size(), 1);
  EXPECT_GT(XOf(Enemy(0)), 0);
  EXPECT_EQ(Get<ISpawnedUnitList>().GetFortList().Count(), 1);
  EXPECT_EQ(LoggedLines(Log::Level::Error).size(), 2);
}

TEST_F(SpawnSystemsTest, AnUnknownConditionFailsTheSetup) {
  // The value is rejected while the battle is being set up, not when the order would first spawn.
  plan.Waves.Add(1, {.Condition = EnemySpawnCondition{5}});
  EXPECT_THAT([&] { Start(); }, FailsWith("未対応の生成条件です. 5"));
}

TEST_F(SpawnSystemsTest, TheRouteDecidesWhatItsEndMeans) {
  const std::vector<Vector2> path = {{0, 0}, {1, 0}};
  for (const auto type : {DirectionType::Normal, DirectionType::Stay, DirectionType::PingPong})
    AddAtOnce({.Route = plan.AddRoute(path, type)});
  AddAtOnce({.Behavior = 1});
  Start();
  Run(3.5f);
  EXPECT_TRUE(Enemy(0).IsDespawned());
  EXPECT_EQ(Get<IBastion>().HP().CurrentHP().Value(), 2);
  // Reaching the bastion counts as a departure but not as a death.
  EXPECT_EQ(std::pair(Get<EnemyCounter>().DespawnCount().Value(), Get<EnemyCounter>().DeathCount().Value()), std::pair(1, 0));
  EXPECT_EQ(Enemy(1).UnitRoutineType().Value(), RoutineType::Stay);
  // The path is one unit long, so after 3.5 units the enemy is on its second way back, halfway
  // between 1 and 0.
  EXPECT_NEAR(XOf(Enemy(2)), 0.5, 0.05);
  EXPECT_EQ(XOf(Enemy(3)), 0) << "only its tree moves it";
}

TEST_F(SpawnSystemsTest, ABossFellsEvenAnInvincibleBastion) {
  AddAtOnce({.IsBoss = true, .Speed = 100});
  Start();
  Get<IBastion>().SetInvincible(true);
  // At speed 100 the boss arrives well within the second.
  Run(1);
  EXPECT_EQ(battle->Outcome.Defeats, 1);
}

TEST_F(SpawnSystemsTest, ARefusedPlacementChangesNothing) {
  plan.Heroes = {{.Cost = 4}, {.Cost = 7}, {.Cost = 1}};
  const int point = plan.AddPlace({1, 1});
  const int freePoint = plan.AddPlace({2, 1});
  const int perch = plan.AddPlace<AllyShooterState>({3, 1});
  Start();
  IAllyUnit& ally = *battle->Place(0, point);
  const auto refuses = [&](int slot, int at, const char* message) {
    ExpectErrorLog(message);
    // No tick passes between the two readings, so income cannot hide a charge.
    const float before = Cost();
    EXPECT_EQ(battle->Place(slot, at), nullptr) << message;
    EXPECT_EQ(Cost(), before);
  };
  // Hero 1 is also too expensive at this moment, 7 against the 6 left of 10; the wrong type is
  // reported first.
  refuses(1, perch, "タイプが異なる");
  refuses(1, freePoint, "コストが足りない");
  refuses(2, point, "ユニットがいる");
  ASSERT_EQ(battle->Relocate(ally, freePoint), RequestRelocateFailerReason::None);
  // The destination is taken as soon as the relocation is accepted, before the ally gets there.
  refuses(2, freePoint, "ユニットがいる");
  Hurt(ally, Sturdy);
  // The hero's cool time is 2 s: refused at 1.9 s and accepted at 2.1 s.
  Run(1.9f);
  refuses(0, point, "クールタイム中");
  Run(0.2f);
  EXPECT_NE(battle->Place(0, freePoint), nullptr);
  // Two placements and one death leave a count of 1, so it follows the allies in the field.
  EXPECT_EQ(Get<IAllyCounter>().SpawnCount().Value(), 1);
}

TEST_F(SpawnSystemsTest, TheNinthAllyGetsAToast) {
  // Fills the field with the eight allies it can hold, so the ninth fails for that reason.
  for (float x = 0; x < 8; ++x) AddHero({}, {x, 1});
  plan.Heroes.emplace_back();
  const int point = plan.AddPlace({8, 1});
  Start();
  const auto& toasts = Record(Get<IInGameToast>().Show());
  EXPECT_EQ(battle->Place(8, point), nullptr);
  EXPECT_THAT(toasts, ElementsAre("出撃数が最大です"));
}

TEST_F(SpawnSystemsTest, AWithdrawalRefundsHalfOnceAndMakesTheHeroDearer) {
  plan.Heroes = {{.Cost = 9}};
  const int point = plan.AddPlace({1, 1});
  Start();
  IAllyUnit& ally = *battle->Place(0, point);
  EXPECT_EQ(Cost(), 1);
  Get<WithdrawalAlly>().Do(ally);
  // The second call must not pay again: 1 is left after paying 9, and half of 9 rounded up adds 5,
  // giving the 6 below.
  Get<WithdrawalAlly>().Do(ally);
  const DeckUnit& hero = *Get<IDeck>().Get(InDeckIndex(0));
  EXPECT_EQ(Cost(), 6);
  EXPECT_EQ(hero.Cost().Value(), SortieCost(9).IncrementWithdrawalCount().Value());
  EXPECT_TRUE(hero.CoolTime().Value().IsInCoolTime());
  EXPECT_THAT(battle->Allies(), IsEmpty());
}

TEST_F(SpawnSystemsTest, ARelocationAnswersWithItsFirstObstacle) {
  using enum RequestRelocateFailerReason;
  AddHero({}, {0, 1});
  AddHero({}, {1, 1});
  const int near = plan.AddPlace({4, 1});
  const int far = plan.AddPlace({40, 1});
  const int farPerch = plan.AddPlace<AllyShooterState>({50, 1});
  Start();
  EXPECT_EQ(battle->Relocate(Ally(0), farPerch), NotMatchAttackActionType);
  EXPECT_EQ(battle->Relocate(Ally(0), far), NotEnoughCost);
  // An ally's own place counts as occupied too.
  EXPECT_EQ(battle->Relocate(Ally(0), 0), Placed);
  EXPECT_EQ(battle->Relocate(Ally(0), near), None);
  EXPECT_EQ(Cost(), 8);
  // Nobody has arrived there yet, but the accepted relocation already holds the place.
  EXPECT_EQ(battle->Relocate(Ally(1), near), Placed);
  // Place 1 is occupied as well, yet the relocation under way is the reason given.
  EXPECT_EQ(battle->Relocate(Ally(0), 1), AlreadyPreparing);
  Run(2);
  EXPECT_EQ(XOf(Ally(0)), 4);
  EXPECT_EQ(battle->Relocate(Ally(0), 0), AlreadyInCoolTime);

  Hurt(Ally(1), Sturdy);
  EXPECT_EQ(battle->Relocate(Ally(1), 0), Unknown);
  // A request from a fallen ally must not leave the place reserved, or no one else could use it.
  EXPECT_FALSE(Get<IAllyPlaces>().IsReserved(*plan.Places[0]));
}

TEST_F(SpawnSystemsTest, TheCheatsSpareFortsUnlessAsked) {
  plan.Waves.AddFort(1, {});
  AddAtOnce({});
  Start();
  DamageOf5PercentForEnemies(Get<ISpawnedUnitList>()).DamageAll(false);
  EXPECT_EQ(std::pair(HpOf(Enemy(0)), HpOf(Fort(0))), std::pair(950.0f, 1000.0f));
  DestroyAllEnemies(Get<ISpawnedUnitList>()).DestroyAll(true);
  // Forts and enemies are counted separately, so the two deaths are one from each counter.
  EXPECT_EQ(Get<EnemyCounter>().DeathCount().Value() + Get<FortCounter>().DeathCount().Value(), 2);
}

}  // namespace

}  // namespace Vorlan::Testing
