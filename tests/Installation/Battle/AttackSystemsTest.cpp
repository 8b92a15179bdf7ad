/*
 * Runs headless battles made from a plan of heroes and enemies and checks whom each unit aims at,
 * strikes, shoots, heals or blocks. A test first fills the plan, then calls Start, then advances
 * time with Run and reads aims, hit points, blockers or recorded events. Units are looked up by
 * the order in which they were added, so inserting one in the middle shifts the numbers in the
 * expectations. A recording sees just what happens after it is opened, which makes its place
 * between the Run calls part of the test. The later fixtures build on the first one and share its
 * helpers.
 */
#include "Domain/InGame/UseCase/Attack/EnemyShooterUnitAttacker.h"
#include "Domain/InGame/UseCase/Attack/MeleeUnitAttacker.h"
#include "Engine/BehaviourTree/Tree.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"
#include "Installation/Battle/SystemsFixture.h"
#include "Presentation/InGame/BT/Binding.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Testing {
namespace {

constexpr float Impact = FakeBattleView::ImpactTime;
constexpr auto Shoot = AttackActionType::Shoot;
constexpr auto Air = GroundOrAir::Air;

class AttackSystemsTest : public SystemsFixture {
 protected:
  // The recording is opened here, so an attack already under way does not count and the wait ends
  // at the next start. If none comes within the limit of 10, the ASSERT leaves just this helper
  // and the calling test goes on with its next line.
  void RunToNextAttack(const IAttackable& unit) {
    const auto& starts = Record(unit.AttackStatus().OnAttackStart());
    ASSERT_TRUE(battle->RunUntil([&] { return !starts.empty(); }, 10));
  }
  static void MoveTo(IEnemyUnit& enemy, Vector2 at) { enemy.Placement().Move(Position(at)); }
};

TEST_F(AttackSystemsTest, AnAttackTakesItsAnimationPlusItsCoolTimeAndLandsItsHitsAsOneBatch) {
  AddHero({.Attack = 100, .ContinuousCount = 3, .BlockLevel = 0}, {0, 1});
  AddStanding({.HP = Sturdy}, {0.5f, 1});
  Start();
  // Select turns each start into the battle time at that moment, so the list holds times that can
  // be subtracted from each other.
  const auto& starts = Record(Ally(0).AttackStatus().OnAttackStart().Select([this] { return Get<IInGameTime>().Time(); }));
  const auto& batches = Record(Enemy(0).DamageStatus().OnDamage());
  // Half the impact time is too early for the hits to land. Recording a batch here would mean that
  // damage is dealt at the start of the swing.
  Run(Impact / 2);
  EXPECT_THAT(batches, IsEmpty());
  Run(2);
  ASSERT_EQ(starts.size(), 2);
  EXPECT_NEAR(starts[1] - starts[0], 1.5, 2 * HeadlessBattle::Frame);
  // ContinuousCount 3 shows up as three results inside the first batch, not as three batches.
  EXPECT_EQ(batches.at(0).Results.size(), 3);
  EXPECT_EQ(batches[0].DamageResource.Vfx.EffectName, "attack1/1");
  // With BlockLevel 0 the hero holds nobody, so the enemy half a unit away has no blocker to
  // strike and the hero keeps its full 1000.
  EXPECT_EQ(HpOf(Ally(0)), 1000) << "an enemy strikes only its blocker";
}

TEST_F(AttackSystemsTest, AMeleeAllyPrefersTheBlockedThenThePreviousThenTheNearest) {
  // Enemy 0 stands farthest along the row but is the one that can be held, as BlockLevel 9 keeps
  // enemies 1 and 2 free. The first aim goes by distance, 1 before 2. Once enemy 0 is blocked it
  // moves to the front, and one slot is left for the others.
  AddHero({.AttackRange = 500, .TargetCount = 2, .BlockRange = 500}, {0, 1});
  AddStanding({.HP = Sturdy}, {3, 1});
  AddStanding({.HP = Sturdy, .BlockLevel = 9}, {2, 1});
  AddStanding({.HP = Sturdy, .BlockLevel = 9}, {1, 1});
  AddStanding({.Action = Shoot, .Move = Air, .HP = Sturdy}, {0, -1.5f});
  Start();
  Run();
  EXPECT_THAT(AimOf(Ally(0)), ElementsAre(2, 1));
  RunToNextAttack(Ally(0));
  EXPECT_THAT(AimOf(Ally(0)), ElementsAre(0, 2));
  EXPECT_EQ(HpOf(Enemy(1)), Sturdy) << "the targets are chosen anew at the impact";
  // Enemy 1 is now the nearest at 0.1, against 1 for enemy 2. Enemy 2 still keeps the second slot
  // because it was struck the time before.
  MoveTo(Enemy(1), {0.1f, 1});
  RunToNextAttack(Ally(0));
  EXPECT_THAT(AimOf(Ally(0)), ElementsAre(0, 2));
}

TEST_F(AttackSystemsTest, ATankStrikesOnlyWhatItBlocksAndASoldierAllOfIt) {
  for (const auto& [unitClass, y] : {std::pair(ClassType::Sentinel, 10.0f), std::pair(ClassType::Soldier, 20.0f)}) {
    // The attack range of 10 is far shorter than the block range of 300, so blocking is what
    // brings enemies within a tank's grasp. Each lane holds three enemies against a BlockLevel of
    // 2: lane 10 has enemies 0 to 2, lane 20 has 3 to 5, with the highest number nearest.
    AddHero({.Type = UnitType::Tank, .Class = unitClass, .AttackRange = 10, .BlockLevel = 2, .BlockRange = 300}, {0, y});
    for (const float x : {3.0f, 2.0f, 1.0f}) AddStanding({.HP = Sturdy}, {x, y});
  }
  Start();
  RunToNextAttack(Ally(1));
  EXPECT_THAT(AimOf(Ally(0)), ElementsAre(2));
  // The soldier aims at both enemies it holds, at distances 1 and 2, and leaves enemy 3 out. The
  // Sentinel, with the same numbers, aims at its nearest alone.
  EXPECT_THAT(AimOf(Ally(1)), ElementsAre(5, 4));
  Run(Impact);
  EXPECT_LT(HpOf(Enemy(4)), Sturdy);
  EXPECT_LT(HpOf(Ally(1)), 1000);
}

TEST_F(AttackSystemsTest, GunnersPreferAirEnemiesAndABlockedEnemyIsShotTwice) {
  // The two heroes differ in class alone, so their different aims come from it: the archer takes
  // the ground enemy at 1, the gunner the flyer at 5.
  const Hero archer{.Type = UnitType::Shooter, .Class = ClassType::Oracle, .AttackRange = 900, .BlockLevel = 0};
  Hero gunner = archer;
  gunner.Class = ClassType::Gunner;
  AddHero(archer, {0, 1});
  AddHero(gunner, {0, 2});
  // This pair stands 30 units along, out of the others' reach. The shooter has two targets to give
  // but just one enemy, which it blocks at a distance of 0.2, so both shots go there and two hits
  // are recorded.
  AddHero({.Type = UnitType::Shooter, .TargetCount = 2}, {30, 1});
  AddStanding({.HP = Sturdy}, {1, 1});
  AddStanding({.Action = Shoot, .Move = Air, .HP = Sturdy}, {5, 1});
  AddStanding({.HP = Sturdy}, {30.2f, 1});
  Start();
  const auto& hits = Record(Enemy(2).DamageStatus().OnDamage());
  Run(1);
  EXPECT_THAT(AimOf(Ally(0)), ElementsAre(0));
  EXPECT_THAT(AimOf(Ally(1)), ElementsAre(1));
  EXPECT_LT(HpOf(Enemy(1)), Sturdy);
  EXPECT_EQ(hits.size(), 2);
}

TEST_F(AttackSystemsTest, AProjectileArrivesAfterItsTargetAndItsShooterHaveDied) {
  AddHero({.Type = UnitType::Shooter, .AttackRange = 900}, {0, 1});
  AddStanding({}, {8, 1});
  // Far beyond the shooter's range, this enemy stays alive, so the battle still has one while the
  // projectile is in the air.
  AddStanding({}, {80, 1});
  Start();
  // The shot has left by now but has not yet crossed the 8 units to its target. Both units are
  // then killed in mid-flight.
  Run(Impact + 0.1f);
  Hurt(Enemy(0), Sturdy);
  Hurt(Ally(0), Sturdy);
  // Opened after the killing blow, so that blow is not counted and the single hit must be the
  // projectile. The death count of 1 below shows that hitting the corpse does not count as another
  // death.
  const auto& hits = Record(Enemy(0).DamageStatus().OnDamage());
  Run(2);
  EXPECT_EQ(hits.size(), 1);
  EXPECT_EQ(Get<EnemyCounter>().DeathCount().Value(), 1);
}

TEST_F(AttackSystemsTest, AHealerHealsTheLeastWoundedOtherAlliesFirstEvenWhenStunned) {
  // Range 300 reaches allies 1 to 3 but not ally 4 at distance 4. With two targets, the healer
  // takes ally 1, whole at 1000, and ally 2, who goes from 500 to 600. Ally 3 is more badly
  // wounded and comes away empty, and the healer does not heal itself.
  AddHero({.Type = UnitType::Healer, .Attack = 100, .AttackRange = 300, .TargetCount = 2}, {0, 1});
  for (const float x : {1.0f, 2.0f, 3.0f, 4.0f}) AddHero({}, {x, 1});
  Start();
  const auto& heals = Record(Ally(1).DamageStatus().OnHeal());
  Hurt(Ally(0), 900);
  Hurt(Ally(2), 500);
  Hurt(Ally(3), 900);
  Hurt(Ally(4), 900);
  Run(1);
  EXPECT_EQ(std::tuple(HpOf(Ally(0)), HpOf(Ally(1)), HpOf(Ally(2)), HpOf(Ally(3)), HpOf(Ally(4))),
            std::tuple(100, 1000, 600, 100, 100));
  EXPECT_EQ(heals.size(), 1) << "a whole ally is healed for nothing";
  Give(Ally(0), EffectType::Stun);
  RunToNextAttack(Ally(0));
  EXPECT_THAT(AimOf(Ally(0)), ElementsAre(1, 2));
}

TEST_F(AttackSystemsTest, AnEnemyShooterAimsAtTheAllyMostRecentlyPutInItsRange) {
  for (const float x : {1.0f, 2.0f, 3.0f}) AddHero({.HP = 100000, .AttackRange = 0}, {x, 1});
  const int farthest = plan.AddPlace({4, 1});
  AddStanding({.Action = Shoot, .AttackRange = 500}, {0, 1});
  Start();
  Run(1);
  EXPECT_THAT(AimOf(Enemy(0)), ElementsAre(2));
  EXPECT_LT(HpOf(Ally(2)), 100000);

  // Putting ally 0 down again makes it the latest arrival, so it goes ahead of ally 2 even though
  // it now stands farthest away.
  battle->Relocate(Ally(0), farthest);
  Run(2);
  RunToNextAttack(Enemy(0));
  EXPECT_THAT(AimOf(Enemy(0)), ElementsAre(0));
  Hurt(Ally(0), Sturdy);
  RunToNextAttack(Enemy(0));
  // With ally 0 gone the aim returns to ally 2, put down after ally 1, although ally 1 is nearer.
  EXPECT_THAT(AimOf(Enemy(0)), ElementsAre(2));
}

TEST_F(AttackSystemsTest, AnEnemyWithATreeAttacksOnlyWhenThatAsks) {
  AddHero({.Attack = 1}, {0, 1});
  AddStanding({.Behavior = 1}, {0.2f, 1});
  Start();
  const auto& hits = Record(Ally(0).DamageStatus().OnDamage());
  Run(2);
  EXPECT_THAT(hits, IsEmpty());

  Get<MeleeVfxOverrider>().SetOverrideVfx(Enemy(0).Index(), {"claw"});
  // The first call starts an attack. The second comes while that one is still under way, so it is
  // refused and adds no hit.
  EXPECT_TRUE(Get<MeleeUnitAttacker>().ExecuteEnemyAttack(Enemy(0)));
  EXPECT_FALSE(Get<MeleeUnitAttacker>().ExecuteEnemyAttack(Enemy(0)));
  Run(1);
  // Asks for the impact directly, without a swing before it. The effect set above applies to the
  // melee hit, while this hit carries the enemy's own.
  Get<EnemyShooterUnitAttacker>().EnemyAttackImpact(Enemy(0), {0, 1});
  Run(1);
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].DamageResource.Vfx.EffectName, "claw");
  EXPECT_EQ(hits[1].DamageResource.Vfx.EffectName, "enemy/900");
}

/// The muzzle of an enemy's figure.
class Muzzle final : public Engine::Component, public Presentation::InGame::Presenter::IHasShootPoint {
 public:
  [[nodiscard]] Engine::SceneObject& ShootPoint() const override { return *point; }

  // Not owned. It has to be set before ShootPoint is called, which dereferences it without a
  // check.
  Engine::SceneObject* point = nullptr;
};
VORLAN_COMPONENT(Muzzle);

TEST_F(AttackSystemsTest, ATreeShootsFromTheMuzzleOfItsFigureAtWhatItsEnemyMayAttack) {
  AddHero({.HP = 100000}, {2, 1});
  AddStanding({.Action = Shoot, .Behavior = 1, .AttackRange = 500}, {0, 1});
  Start();
  Run();
  Engine::Stage stage{FrameLoop::Current()};
  Container services;
  services.BindInstance<EnemyShooterUnitAttacker>(Get<EnemyShooterUnitAttacker>());
  const auto tree = Engine::TreeAsset::Parse("<tree><ShotProjectile/></tree>", "Shot.xml");
  const auto& shots = Record(Get<IProjectilePool>().OnShot());
  // The pass without a muzzle has to fail and shoot nothing, so the one shot recorded over both
  // passes belongs to the second.
  for (const bool hasMuzzle : {false, true}) {
    SCOPED_TRACE(hasMuzzle ? "a figure with a muzzle" : "a figure without one");
    Engine::SceneObject& figure = NewRoot("Figure");
    if (hasMuzzle) {
      auto& muzzle = figure.AddComponent<Muzzle>();
      muzzle.point = &NewRoot("Muzzle");
      muzzle.point->SetPosition({3, 4, 0});
    }
    Engine::Blackboard variables;
    variables.Add<IEnemyUnit*>("EnemyModel", &Enemy(0));
    const auto running = tree->Instantiate();
    running->Start(FrameLoop::Current(), &figure, variables);
    // The nodes get their services here, which has to happen before the first Tick makes them act.
    Presentation::InGame::BehaviourTrees::Resolve(services, running->Nodes());
    EXPECT_EQ(running->Tick(0), hasMuzzle ? Engine::NodeStatus::Success : Engine::NodeStatus::Failure);
  }
  ASSERT_EQ(shots.size(), 1);
  // The shot starts at the muzzle's position, not at the enemy's place at (0, 1).
  EXPECT_EQ(shots[0]->StartPosition(), (Vector2{3, 4}));
  EXPECT_EQ(&shots[0]->Target(), static_cast<IDamageable*>(&Ally(0)));
}

using BlockingTest = AttackSystemsTest;

TEST_F(BlockingTest, AnAllyHoldsTheNearestUpToItsLevelAndLetsTheLastGoFirst) {
  AddHero({.HP = 100000, .AttackRange = 400, .BlockRange = 400}, {0, 1});
  AddStanding({.HP = Sturdy}, {3, 1});
  AddStanding({.HP = Sturdy}, {2, 1});
  AddStanding({.HP = Sturdy, .BlockLevel = 9}, {1, 1});
  Start();
  const auto& held = Ally(0).BlockStatus().BlockUnits();
  // The boost makes room for a second enemy. The nearest one is passed over for its BlockLevel of
  // 9, which leaves enemy 1 at distance 2 and enemy 0 at 3. When the boost ends, enemy 0, the last
  // taken, is let go.
  const auto boost = Give(Ally(0), EffectType::BlockCountUp, 1);
  Run();
  EXPECT_THAT(held, ElementsAre(&Enemy(1), &Enemy(0)));
  boost[0]->End(SkillTargets{&Ally(0)});
  Run();
  EXPECT_THAT(held, ElementsAre(&Enemy(1)));
  EXPECT_EQ(BlockerOf(Enemy(0)), nullptr);
  Give(Ally(0), EffectType::Freeze);
  Run();
  EXPECT_THAT(held, IsEmpty());
}

TEST_F(BlockingTest, NobodyBlocksFromAPerchOrBeyondItsReach) {
  // The block range is wide, but the attack range of 50 falls short of the enemy's path, and that
  // is enough to let it pass.
  AddHero({.AttackRange = 50, .BlockRange = 300}, {5, 1});
  plan.Heroes.push_back({.Type = UnitType::Shooter, .Attack = 1, .AttackRange = 300, .BlockRange = 300});
  const int perch = plan.AddPlace<AllyShooterState>({5, -1});
  AddAtOnce({.Speed = 2});
  Start();
  battle->Place(1, perch);
  Run(5.2f);
  // Despawned but not dead means that the enemy walked its route to the end without being held or
  // killed.
  EXPECT_TRUE(Enemy(0).IsDespawned() && !Enemy(0).IsDead());
}

TEST_F(BlockingTest, ARelocatingAllyNeverFreesAnEnemyThatAnotherHasTakenOver) {
  const Hero wall{.HP = 100000, .AttackRange = 200, .BlockRange = 200};
  AddHero(wall, {1, 0});
  AddHero(wall, {2, 0});
  const int away = plan.AddPlace({9, 0});
  AddAtOnce({.HP = Sturdy});
  Start();
  Run();
  ASSERT_EQ(BlockerOf(Enemy(0)), &Ally(0));
  const float stoppedAt = XOf(Enemy(0));
  const auto& takeOvers = Record(Ally(1).BlockStatus().OnBlock());

  battle->Relocate(Ally(0), away);
  // The relocation goes on for some time after ally 1 has taken the enemy over. If leaving
  // released the enemy again, it would be blocked a second time or move on, which the single
  // OnBlock and the unchanged position rule out.
  Run(5);
  EXPECT_EQ(BlockerOf(Enemy(0)), &Ally(1));
  EXPECT_EQ(takeOvers.size(), 1);
  EXPECT_THAT(Ally(0).BlockStatus().BlockUnits(), IsEmpty());
  EXPECT_NEAR(XOf(Enemy(0)), stoppedAt, 0.05);
}

class ChargerTest : public AttackSystemsTest {
 protected:
  // Added in the constructor, so the charger is ally 0 in each test, with its home at x = 8 unless
  // it is relocated.
  ChargerTest() { AddHero({.Type = UnitType::Charger, .HP = 100000, .SearchRange = 500, .Speed = 40000}, {8, 0}); }

  IAllyCharger& Charger() { return dynamic_cast<IAllyCharger&>(Ally(0)); }
  void AddOnLane(Foe foe, float x) {
    // Speed 0 keeps the foe at x, the first point of its own short route. The foe is taken by
    // value, so the caller's copy is left unchanged.
    foe.Route = plan.AddRoute({{x, 0}, {x + 1, 0}});
    foe.Speed = 0;
    AddAtOnce(foe);
  }
};

TEST_F(ChargerTest, ItFellsTheNearestEnemyThenAFortAndRunsHome) {
  // Measured from home at 8, the search range of 500 reaches down to x = 3. That takes in the
  // enemy at 5 and this fort, but not the enemy at 2. The flyer at 7 is nearer than either and is
  // ignored.
  plan.Waves.AddFort(1, {.Route = plan.AddRoute({{3, 0}}), .HP = 100});
  AddOnLane({.HP = 1500}, 5);
  AddOnLane({.Action = Shoot, .Move = Air}, 7);
  AddOnLane({}, 2);
  Start();
  RunToNextAttack(Ally(0));
  Run();
  EXPECT_EQ(BlockerOf(Enemy(0)), &Ally(0));
  Run(12);
  EXPECT_TRUE(Enemy(0).IsDead());
  EXPECT_EQ(Get<FortCounter>().DeathCount().Value(), 1);
  EXPECT_EQ(HpOf(Enemy(1)) + HpOf(Enemy(2)), 2000) << "one flies, one is out of the range around its point";
  EXPECT_EQ(XOf(Ally(0)), 8);
  EXPECT_EQ(Ally(0).UnitRoutineType().Value(), RoutineType::Stay);
}

TEST_F(ChargerTest, AStunDropsItsTargetAndASwingAtACorpseStillCounts) {
  AddOnLane({}, 4);
  AddOnLane({}, 0);
  Start();
  Run(0.25f);
  Give(Ally(0), EffectType::Freeze);
  Run();
  const float frozenAt = XOf(Ally(0));
  Run(5);
  EXPECT_EQ(Charger().Target(), nullptr);
  EXPECT_EQ(XOf(Ally(0)), frozenAt);

  RunToNextAttack(Ally(0));
  // The target dies between the start of the swing and its impact, yet the impact still enters it
  // among the previous targets.
  Hurt(Enemy(0), Sturdy);
  Run(Impact);
  EXPECT_THAT(Ally(0).AttackStatus().PrevAttackTargets(), ElementsAre(&Enemy(0)));
}

TEST_F(ChargerTest, TheEndOfAnAttackDoesNotSendItOffWhileItRelocates) {
  const int home = plan.AddPlace({10, 0});
  AddOnLane({.HP = Sturdy}, 4);
  Start();
  battle->Relocate(Ally(0), home);
  battle->RunUntil([this] { return IsRelocating(Ally(0)); });
  // Ends an attack in the middle of the move, which must not start a new charge.
  Ally(0).AttackComplete();
  Run(0.25f);
  EXPECT_EQ(Ally(0).UnitRoutineType().Value(), RoutineType::Relocating);
  Run(1);
  // From the new home at 10 the enemy at 4 is 6 units away, outside the search range of 5, so the
  // charger stays. From the old home at 8 it was within range.
  EXPECT_EQ(XOf(Ally(0)), 10);
  EXPECT_EQ(Ally(0).UnitRoutineType().Value(), RoutineType::Stay);
}

}  // namespace

}  // namespace Vorlan::Testing
