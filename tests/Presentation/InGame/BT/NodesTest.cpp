/*
 * Runs the nodes of boss behaviour trees from small XML trees written in the tests. The fixture
 * fills a container with battle services; Run parses a tree, starts it on a fresh object and
 * injects its nodes, and Step moves the battle clock before ticking the tree. Nodes read their
 * input from a shared blackboard and leave results there under names such as "_allies", which is
 * how tests and later nodes see them. Derived fixtures add what effects and skeleton animations
 * need. Services that only one test uses are bound before its Run, because nodes are injected
 * there.
 */
#include "Domain/InGame/Model/Combat/Projectile.h"
#include "Domain/InGame/Model/Combat/StandInAttacker.h"
#include "Domain/InGame/Model/Flow/Bastion.h"
#include "Domain/InGame/UseCase/Skill/SpecialSkillExecutor.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/BehaviourTree/Tree.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Template/Assets.h"
#include "Presentation/InGame/BT/Binding.h"
#include "Presentation/InGame/BT/Internal/BossSkillAttack.h"
#include "Presentation/InGame/FieldFixture.h"
#include "Presentation/InGame/Presenter/ViewPorts.h"
#include "Presentation/InGame/Service/BehaviorTreeLoader.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/View/Effect/EffectEmitter.h"
#include "Presentation/InGame/View/Map/Map.h"
#include "Support/Fakes/EmptyContent.h"
#include "Support/Logs/Logs.h"
#include "Support/Screen/Roots.h"

namespace Vorlan::Presentation::InGame::BehaviourTrees {
namespace {

using Engine::NodeStatus;
using Testing::ExpectErrorLog;
using Testing::IAllyUnit;
using Testing::IEnemyUnit;
using Testing::NewRoot;

/// A tree on an object of its own, prepared from the fixture's container as its first `WaitResolve` would.
class NodeTest : public Testing::FieldFixture {
 protected:
  // The services common to many nodes. Most belong to the field fixture; vfx, dice and projectiles
  // are members below, already built when this body runs.
  NodeTest() {
    container.BindInstance<Battle::ISpawnedUnitList>(units);
    container.BindInstance<Battle::IVfxCollection>(vfx);
    container.BindInstance<Battle::DamageCalculatorFactory>(calculators);
    container.BindInstance<IRandom>(dice);
    container.BindInstance<Battle::StatusUpDownProvider>(statusUpDowns);
    container.BindInstance<Battle::BuffDebuffProvider>(buffDebuffs);
    container.BindInstance<Battle::IDirectlyEffectAdditive>(directlyEffects);
    container.BindInstance<Battle::OnsetPointCollections>(onsetPoints);
    container.BindInstance<Battle::IProjectilePool>(projectiles);
  }

  // Replaces the tree and gives it a new object, so position and scale start afresh, while the
  // blackboard carries over from one Run to the next in the same test. The nodes are injected
  // after Start, so whatever they need must be in the container by then.
  Engine::BehaviourTree& Run(std::string_view body, std::string_view variables = "") {
    asset_ =
        Engine::TreeAsset::Parse(fmt::format("<tree>\n<Blackboard>{}</Blackboard>\n{}\n</tree>", variables, body), "Test.xml");
    tree_ = asset_->Instantiate();
    object_ = &NewRoot("Boss");
    tree_->Start(FrameLoop::Current(), object_, blackboard_);
    Resolve(container, tree_->Nodes());
    return *tree_;
  }
  /// A battle tick, then a tick of the tree.
  NodeStatus Step(float seconds = 0.25f) {
    // The battle moves first, so the nodes see the new time within the same step. Step(0) ticks
    // the tree while the battle stands still.
    Tick(seconds);
    return tree_->Tick(seconds);
  }
  // The name under which the enemy nodes look for their enemy. Only the address is stored, so the
  // enemy has to outlive the tree's ticks.
  void SetEnemy(IEnemyUnit& enemy) { blackboard_.Add<EnemyModel>("EnemyModel", &enemy); }
  template <class T>
  T Get(std::string_view name) {
    // An absent variable reads as T's default: 0, false or null. A present one must hold exactly
    // T, or the cast throws.
    const Engine::Variable* variable = blackboard_.Find(name);
    return variable ? std::any_cast<T>(variable->Value()) : T{};
  }

  Testing::NamedVfx vfx;
  SeededRandom dice{1};
  // Takes vfx, so it has to stay declared after it.
  Battle::ProjectilePool projectiles{time, vfx};
  Engine::TreeAssetPtr asset_;
  std::unique_ptr<Engine::BehaviourTree> tree_;
  Engine::SceneObject* object_ = nullptr;
  Engine::Blackboard blackboard_;
};

TEST_F(NodeTest, NodesWithoutTheirEnemyFailOrAnswerFalseAndNothingBreaks) {
  for (const char* node :
       {"<AttackImpact/>", "<AttackComplete/>", "<DespawnEnemy/>", "<GetSelfPosition/>", "<FaceToAttackTarget/>", "<AreaAttack/>",
        "<SendDamageToAlly/>", "<CheckBlocked/>", "<CheckBTKnockBack/>", "<IsInAttackCoolTime/>", "<CheckRemainingHp/>",
        "<CheckInAttackArea/>", "<GetAllyPosition/>", "<ExecuteIfNotImmobile><GetAllies/></ExecuteIfNotImmobile>",
        "<EverySomeHpDecreased><GetAllies/></EverySomeHpDecreased>"}) {
    SCOPED_TRACE(node);
    // Only these two nodes complain about the absent enemy; GetAllyPosition complains about an
    // absent ally, and the rest fail without a word.
    if (std::string_view(node).starts_with("<GetSelfPosition") || std::string_view(node).starts_with("<FaceTo"))
      ExpectErrorLog("EnemyModelが設定されていません");
    if (std::string_view(node).starts_with("<GetAllyPosition")) ExpectErrorLog("there is no ally");
    Run(node);
    EXPECT_EQ(Step(), NodeStatus::Failure);
  }
}

TEST_F(NodeTest, RemainingHpIsComparedInclusivelyAndCompareHpTakesItsBranch) {
  IEnemyUnit& enemy = AddEnemy({.HP = 1000});
  SetEnemy(enemy);
  // Leaves exactly 50 %, the edge on which the comparisons below differ.
  Hurt(enemy, 500);
  struct Case {
    const char* node;
    NodeStatus expected;
  };
  // At exactly 50 %, CheckRemainingHp accepts equality in both directions. CompareHp does not:
  // Greater is false and runs the second child, which succeeds as there are no allies, while
  // GreaterOrEqual is true and runs CheckBlocked, which fails. Less is false and has no second
  // child, so the node rests.
  for (
      const Case& test : {
          Case{R"(<CheckRemainingHp thresholdPercent="50" comparisonMethod="LessThan"/>)", NodeStatus::Success},
          Case{R"(<CheckRemainingHp thresholdPercent="50" comparisonMethod="GreaterThan"/>)", NodeStatus::Success},
          Case{R"(<CheckRemainingHp thresholdPercent="49" comparisonMethod="LessThan"/>)", NodeStatus::Failure},
          Case{R"(<CompareHp compareType="Greater" threshold="50"><CheckBlocked/><ExistsAnyAlly invert="true"/></CompareHp>)",
               NodeStatus::Success},
          Case{
              R"(<CompareHp compareType="GreaterOrEqual" threshold="50"><CheckBlocked/><ExistsAnyAlly invert="true"/></CompareHp>)",
              NodeStatus::Failure},
          Case{R"(<CompareHp compareType="Less" threshold="50"><CheckBlocked/></CompareHp>)", NodeStatus::Resting},
      }) {
    SCOPED_TRACE(test.node);
    Run(test.node);
    EXPECT_EQ(Step(0), test.expected);
  }
}

TEST_F(NodeTest, AStepOfHitPointsRunsItsChildOnceEachTimeAndAFlatStepOnlyOnce) {
  IEnemyUnit& enemy = AddEnemy({.HP = 1000});
  SetEnemy(enemy);
  // The steps lie at 80, 60, 40 and 20 %. The drop from 75 to 30 % passes both 60 and 40 but runs
  // the child in one tick; the next run then waits for 20 %.
  Run(R"(<EverySomeHpDecreased thresholdPercent="80" intervalPercent="20">
           <SetVariable variable="$Runs" type="int" value="1"/>
         </EverySomeHpDecreased>)");
  // Clears the mark before each blow. The child writes a fixed 1, so the result says whether it
  // ran in this tick, not how often.
  const auto runsAfter = [&](float damage) {
    blackboard_.Remove("Runs");
    Hurt(enemy, damage);
    Step(0);
    return Get<int>("Runs");
  };
  EXPECT_EQ(runsAfter(100), 0) << "90 %";
  EXPECT_EQ(runsAfter(150), 1) << "75 %";
  EXPECT_EQ(runsAfter(450), 1) << "30 %, past two steps at once";
  EXPECT_EQ(runsAfter(50), 0) << "25 %: the next step is 20 %";
  EXPECT_EQ(runsAfter(100), 1) << "15 %";

  IEnemyUnit& other = AddEnemy({.HP = 1000});
  SetEnemy(other);
  // Without an interval there is just the threshold at 80 %. The first blow, to 70 %, runs the
  // child; the second, to 40 %, finds no further step.
  Run(R"(<EverySomeHpDecreased thresholdPercent="80" intervalPercent="0">
           <SetVariable variable="$Runs" type="int" value="1"/>
         </EverySomeHpDecreased>)");
  ExpectErrorLog("intervalPercent must be above 0");
  Hurt(other, 300);
  EXPECT_EQ(Step(0), NodeStatus::Success);
  blackboard_.Remove("Runs");
  Hurt(other, 300);
  Step(0);
  EXPECT_EQ(Get<int>("Runs"), 0);
}

TEST_F(NodeTest, CompositesAndDecoratorsTakeTheirChildrenInTheirOwnTime) {
  SetEnemy(AddEnemy({}, {5, 0}));
  for (const float x : {1.0f, 2.0f, 3.0f}) AddAlly({}, {x, 0});
  constexpr auto R = NodeStatus::Running;
  constexpr auto S = NodeStatus::Success;
  constexpr auto Rest = NodeStatus::Resting;
  struct Case {
    const char* node;
    std::vector<NodeStatus> statuses;  // one a quarter of a battle second
  };
  // Steps fall at 0.25, 0.5, 0.75 and 1 second after a case begins. The wait of 0.6 is over at the
  // third. IterateAllies starts hero one's wait in the first step and then ends one wait and
  // starts the next in the same step, so three heroes take four steps. TakeParallel succeeds as
  // soon as its 0.4-second wait does, without waiting for the nine seconds beside it. Take keeps
  // answering success once its single run is over.
  for (const Case& test : {
           // Counted from the battle's start, which is now.
           Case{R"(<OverTimeFromStart time="0.6"><WaitTime seconds="0"/></OverTimeFromStart>)", {Rest, Rest, S}},
           // The run that ends one hero's turn starts the next one's.
           Case{R"(<IterateAllies><WaitTime seconds="0.1"/></IterateAllies>)", {R, R, R, S}},
           Case{R"(<TakeParallel policy="FirstSuccessOrFailure" takeCount="2">
                     <WaitTime seconds="0.4"/><WaitTime seconds="9"/><DestroyObject/>
                   </TakeParallel>)",
                {R, R, S}},
           Case{R"(<TimeInterval intervalSec="0.4"><WaitTime seconds="0"/></TimeInterval>)", {Rest, R, Rest, R}},
           Case{R"(<Take count="1"><WaitTime seconds="0.1"/></Take>)", {R, S, S}},
       }) {
    SCOPED_TRACE(test.node);
    Run(test.node);
    std::vector<NodeStatus> statuses;
    for (std::size_t step = 0; step < test.statuses.size(); ++step) statuses.push_back(Step());
    EXPECT_EQ(statuses, test.statuses);
    // DestroyObject is the third child of a TakeParallel that takes two, so the object would be
    // gone if the count were ignored.
    EXPECT_FALSE(object_->IsDestroyed()) << "a child past the count taken is never run";
  }
}

TEST_F(NodeTest, AResetIntervalCountsFromTheBattlesStartEvenWhileItRests) {
  Tick(1);
  // The interval counts from its injection at one second; the repeat resets it before each run, resting or not.
  Run(R"(<Repeat><TimeInterval intervalSec="0.6"><SetVariable variable="$Ran" type="bool" value="true"/></TimeInterval></Repeat>)");
  // The battle stands at 1.25 seconds now. Counted from the injection at 1 second, the interval of
  // 0.6 would end only at 1.6; counted from the battle's start it is long over, so the child runs.
  Step();
  EXPECT_TRUE(Get<bool>("Ran"));
}

TEST_F(NodeTest, ABossThatShootsStillLandsItsImpactAsAMeleeEnemyWithoutAView) {
  // Neither a view nor a target is set up. The same node fails when there is no enemy at all, so
  // success here comes from the enemy alone.
  SetEnemy(AddEnemy({.Action = Battle::AttackActionType::Shoot, .IsBoss = true, .Behavior = 1}));
  Run("<AttackImpact/>");
  EXPECT_EQ(Step(), NodeStatus::Success);
}

TEST_F(NodeTest, CheckEnemyModelIsDeadLatchesOnAnyDespawnThoughKillLeavesIsDeadFalse) {
  IEnemyUnit& enemy = AddEnemy();
  SetEnemy(enemy);
  // The sequence stops at the first failure, so the mark is set only when the check succeeds.
  Run(R"(<Sequence><CheckEnemyModelIsDead/><SetVariable variable="$Gone" type="bool" value="true"/></Sequence>)");
  EXPECT_EQ(Step(), NodeStatus::Failure);
  // Takes the enemy off the field without its counting as dead, so a check that asked IsDead alone
  // would keep failing.
  enemy.Kill();
  EXPECT_FALSE(enemy.IsDead());
  EXPECT_EQ(Step(), NodeStatus::Success);
  EXPECT_TRUE(Get<bool>("Gone"));
}

TEST_F(NodeTest, TimersStartOnceUnlessResetAndStopWhenAskedTo) {
  // A failed check makes the sequence begin again, so StartTimer runs in each step. If that
  // restarted the timer, its duration could not be reached. With stopOnTrue the timer is removed
  // from the blackboard once the check succeeds.
  Run(R"(<Sequence>
           <StartTimer id="Slam"/>
           <CheckTimer id="Slam" duration="1" stopOnTrue="true"/>
         </Sequence>)");
  EXPECT_EQ(Step(0.5f), NodeStatus::Failure);
  EXPECT_EQ(Step(0.5f), NodeStatus::Failure) << "measured from the first start: 0.75 s";
  EXPECT_EQ(Step(0.5f), NodeStatus::Success);
  EXPECT_EQ(blackboard_.Find("Slam"), nullptr);
}

TEST_F(NodeTest, LerpWithoutDurationLandsOnItsEndInsteadOfNowhere) {
  // With no duration there is no share of the way to work out, so the object goes straight to the
  // end. Its depth takes the height's value: (3, 5) lands at z 5.
  Run(R"(<MovePositionLerp from="1 1" to="3 5" duration="0"/>)");
  EXPECT_EQ(Step(), NodeStatus::Success);
  EXPECT_EQ(object_->Position(), (Vector3{3, 5, 5}));
}

TEST_F(NodeTest, AWalkStartsAtItsRoutesBeginningWhateverIndexWasLeftAndEndsOnTheLastPoint) {
  IEnemyUnit& enemy = AddEnemy({.Speed = 4}, {7, 0});
  // An index left over from elsewhere, far past the route's points. The walk has to ignore it as
  // well as the place at 7 where the enemy stands.
  enemy.Placement().UpdateNextPoint(40);
  SetEnemy(enemy);
  // Bound before Run, as the walking node gets its routes when it is injected.
  container.BindInstance<Battle::IUnitDirectionsList>(routes);
  Run(R"(<MoveOnDirection directionId="0"/>)");
  EXPECT_EQ(Step(1), NodeStatus::Running);
  // Speed 4 for one second from the route's beginning at 0. Walking on from 7 would have given
  // another place.
  EXPECT_EQ(enemy.Placement().Position().Value(), Battle::Position(4, 0));
  EXPECT_EQ(Step(2), NodeStatus::Success);
  // Two more seconds would carry it from 4 to 12, but the walk stops on the route's last point at
  // 10.
  EXPECT_EQ(enemy.Placement().Position().Value(), Battle::Position(10, 0));
  EXPECT_TRUE(Get<bool>("IsRight"));
}

TEST_F(NodeTest, AnObjectIsPutJustInFrontOfTheFirstPointOfItsLabelOrStaysWhereItIs) {
  Build<View::Map>(R"(
    <Map>
      <MapCameraSetter id="mapCameraSetter" mapSize="@field"/>
      <SpriteRenderer id="field" sprite="Particles/Dot" drawSize="13.34 7.5"/>
      <Object id="bases"/>
      <DirectionPoint label="Gate" x="2" y="3"/> <DirectionPoint label="Gate" x="5" y="5"/>
    </Map>)");
  // Two points share the label and the first one, at (2, 3), is taken. The point's depth equals
  // its height of 3; the object goes one nearer, to z 2, so that it is drawn in front.
  Run(R"(<MoveImmediate directionPointLabel="Gate"/>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
  EXPECT_EQ(object_->Position(), (Vector3{2, 3, 2})) << "the point stands at the depth of its height";

  ExpectErrorLog("there is no point Nowhere on the map");
  Run(R"(<MoveImmediate directionPointLabel="Nowhere"/>)");
  // Moved away from where a new object starts, so that staying put can be told from being put back
  // there.
  object_->SetPosition({7, 7, 7});
  EXPECT_EQ(Step(0), NodeStatus::Failure);
  EXPECT_EQ(object_->Position(), (Vector3{7, 7, 7}));
}

TEST_F(NodeTest, AreaAttacksHitByCircleMarginOrTurnedRectangle) {
  IEnemyUnit& enemy = AddEnemy({.Attack = 100});
  SetEnemy(enemy);
  // Both heroes stand 1.5 from the boss, one above and one beside. The radius of 1 reaches them
  // and 0.9 does not, so a hero's own hit range widens the circle by about half a unit. The
  // rectangle of 4 by 1, turned by 90 degrees, is tall and narrow: it reaches 2 upwards but only
  // 0.5 sideways, so just the hero above is hit.
  IAllyUnit& above = AddAlly({.HitRange = 50}, {0, 1.5f});
  IAllyUnit& beside = AddAlly({.HitRange = 50}, {1.5f, 0});
  struct Case {
    const char* node;
    bool hitsAbove;
    bool hitsBeside;
  };
  for (const Case& test : {Case{R"(<AreaAttack radius="1"/>)", true, true}, Case{R"(<AreaAttack radius="0.9"/>)", false, false},
                           Case{R"(<AreaAttack shape="Rectangle" size="4 1" angle="90"/>)", true, false}}) {
    SCOPED_TRACE(test.node);
    // Read again for each case, because damage from the earlier ones stays.
    const float hpAbove = HpOf(above);
    const float hpBeside = HpOf(beside);
    Run(test.node);
    EXPECT_EQ(Step(0), NodeStatus::Success);
    EXPECT_EQ(HpOf(above) < hpAbove, test.hitsAbove);
    EXPECT_EQ(HpOf(beside) < hpBeside, test.hitsBeside);
  }
}

TEST_F(NodeTest, ABossSkillScalesOnlyTheAttackAndLeavesTheEnemysStatusAlone) {
  IEnemyUnit& enemy = AddEnemy({.Attack = 200});
  // The rate counts in ten-thousandths: 10000 leaves 200 as it is and 25000 makes it 500. A rate
  // of 0 gives 0 and does not fall back to the full attack.
  for (const auto [rate, attack] : {std::pair{10000, 200.0f}, {0, 0.0f}, {25000, 500.0f}}) {
    const BossSkillAttackable attacker(enemy, rate);
    EXPECT_FLOAT_EQ(attacker.AttackStatus().Attack().Value(), attack);
    // Compares addresses: the wrapper passes on the enemy's own object, not a copy, so later
    // changes to the enemy's attack are seen through it too.
    EXPECT_EQ(&attacker.AttackStatus().AffectedAttack(), &enemy.AttackStatus().AffectedAttack());
  }
  EXPECT_FLOAT_EQ(enemy.AttackStatus().Attack().Value(), 200);
  // Boxes two wide, centred at 0 and 2, so both have an edge at x = 1.
  EXPECT_TRUE(OBB(0, 0, 2, 2, 0).CheckOBBCollision(OBB(2, 0, 2, 2, 0))) << "boxes that share an edge overlap";
}

TEST_F(NodeTest, TheTutorialCountsEachSpecialSkillOnceHoweverOftenItIsPrepared) {
  Domain::InGame::Model::SpecialPoint gauge(time);
  Domain::InGame::UseCase::SpecialSkillExecutor executor(units, gauge);
  container.BindInstance<Domain::InGame::UseCase::ISpecialSkillExecutor>(executor);
  skills.Special[0] = {.Attack = Battle::Attack(100)};
  IAllyUnit& hero = AddAlly();
  Run(R"(<CheckCompleteTutorialActions targetCount="2"/>)");
  // Run has already injected the nodes; this does it a second time. A node that listened twice
  // would count one skill as two and reach its target of 2 after the first Execute.
  Resolve(container, tree_->Nodes());
  EXPECT_EQ(Step(0), NodeStatus::Failure);
  executor.EffectStart({&hero, {0, 0}});
  executor.Execute();
  EXPECT_EQ(Step(0), NodeStatus::Failure) << "one skill, though the node was prepared twice";
  executor.Execute();
  EXPECT_EQ(Step(0), NodeStatus::Success);
}

TEST_F(NodeTest, AProjectileFliesOnTheBattleClockAndABossMayChangeTheLookOfItsBlows) {
  Run(R"(<MoveProjectile from="0 0" to="2 0" speed="4"/>)");
  EXPECT_EQ(Step(0.25f), NodeStatus::Running);
  // Speed 4 for a quarter of a second is half of the way.
  EXPECT_EQ(object_->Position().XY(), (Vector2{1, 0}));
  EXPECT_EQ(Step(0), NodeStatus::Running) << "a paused battle holds it";
  EXPECT_EQ(Step(0.5f), NodeStatus::Success);
  // Half a second more would carry it to 3, but it ends on its target at 2.
  EXPECT_EQ(object_->Position().XY(), (Vector2{2, 0}));

  Battle::MeleeVfxOverrider overrides;
  container.BindInstance<Battle::IMeleeVfxOverrider>(overrides);
  IEnemyUnit& enemy = AddEnemy();
  SetEnemy(enemy);
  // Arms a look and then runs the same node without names. The second run succeeds too, and the
  // look from the first must survive it.
  Run(R"(<Sequence><OverrideMeleeVfx effectName="Attack/Slam"/><OverrideMeleeVfx/></Sequence>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
  ASSERT_NE(overrides.GetOverrideVfx(enemy.AttackerUniqueIndex()), nullptr);
  EXPECT_EQ(overrides.GetOverrideVfx(enemy.AttackerUniqueIndex())->EffectName, "Attack/Slam") << "empty names change nothing";
}

TEST_F(NodeTest, StatusChangesGoToAHeroOnlyOfATypeThatAHitCanGive) {
  IEnemyUnit& enemy = AddEnemy();
  SetEnemy(enemy);
  IAllyUnit& ally = AddAlly();
  blackboard_.Add<AllyModel>("Ally", &ally);
  struct Case {
    const char* node;
    const char* error;
    NodeStatus expected;
  };
  // A null error means that nothing may be logged. Which types are accepted depends on the node:
  // 10011 is refused when given to a hero directly but taken for a projectile. A hero-targeting
  // node also fails when its target variable is unset. Attaching a buff without a type succeeds
  // silently, while giving one to oneself without a type fails with a message.
  for (const Case& test : {
           Case{R"(<AffectStatusUpDownToAlly target="$Ally" statusUpDownType="10011"/>)", "使用できないタイプです",
                NodeStatus::Failure},
           Case{R"(<AffectStatusUpDownToAlly target="$Ally"/>)", "ステータス上昇・減少のタイプが未設定です", NodeStatus::Failure},
           Case{R"(<AffectStatusUpDownToAlly target="$Nobody" statusUpDownType="10001"/>)", "ターゲットがnullです",
                NodeStatus::Failure},
           Case{R"(<AffectBuffDebuffToAlly target="$Nobody" buffDebuffType="1"/>)", "targetがnullです", NodeStatus::Failure},
           Case{R"(<AttachStatusUpDownToMeleeAttack statusUpDownType="20011"/>)", "使用できないタイプです", NodeStatus::Failure},
           Case{R"(<AttachBuffDebuffToMeleeAttack/>)", nullptr, NodeStatus::Success},
           Case{R"(<AttachStatusUpDownToProjectile statusUpDownType="10011"/>)", nullptr, NodeStatus::Success},
           Case{R"(<AffectDisorderToSelf/>)", "状態異常のタイプが未設定です", NodeStatus::Failure},
           Case{R"(<AffectBuffDebuffToSelf/>)", "バフ・デバフのタイプが未設定です", NodeStatus::Failure},
           Case{R"(<ScreenFade duration="0"/>)", nullptr, NodeStatus::Failure},
           Case{R"(<ScreenFade/>)", "ScreenFade component not found in the scene.", NodeStatus::Failure},
       }) {
    SCOPED_TRACE(test.node);
    if (test.error) ExpectErrorLog(test.error);
    Run(test.node);
    EXPECT_EQ(Step(0), test.expected);
  }
  // The counterpart to the refusals above: an accepted type on a hero that is there.
  Run(R"(<AffectStatusUpDownToAlly target="$Ally" statusUpDownType="10001" value="5000" duration="3000"/>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
}

TEST_F(NodeTest, AffectNodesGiveTheirEffectAtOnceToTheBossOrTheHeroTheyName) {
  IEnemyUnit& boss = AddEnemy();
  SetEnemy(boss);
  IAllyUnit& hero = AddAlly();
  blackboard_.Add<AllyModel>("Ally", &hero);
  // Boss and hero are both read through the interface they share, so one lambda serves for either.
  const auto buffs = [](const Battle::ISkillEffectable& unit) { return unit.BuffDebuffStatus().BuffDebuffs().Count(); };
  const auto poison = [&](const Battle::ISkillEffectable& unit) {
    return onsetPoints.GetDisorderOnsetPoint(unit.UnitIndex(), Battle::DisorderType::Poison);
  };
  // The two poison amounts differ, so an effect given to the wrong unit would show in the numbers.
  Run(R"(<Sequence>
           <AffectBuffDebuffToSelf buffDebuffType="30001" value="1000"/>
           <AffectBuffDebuffToAlly target="$Ally" buffDebuffType="40001"/>
           <AffectDisorderToSelf disorderType="50003" onsetPoint="300"/>
           <AffectDisorderToAlly target="$Ally" disorderType="50003" onsetPoint="200"/>
         </Sequence>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
  EXPECT_EQ(buffs(boss), 1);
  EXPECT_EQ(buffs(hero), 1);
  EXPECT_EQ(poison(boss), 300);
  EXPECT_EQ(poison(hero), 200);
}

TEST_F(NodeTest, ArmedBlowsAndShotsOfTheBossCarryTheirEffectToTheHeroTheyReachOncePerArming) {
  IEnemyUnit& boss = AddEnemy();
  IEnemyUnit& other = AddEnemy();
  SetEnemy(boss);
  IAllyUnit& hero = AddAlly({}, {1, 0});
  const auto poison = [&] { return onsetPoints.GetDisorderOnsetPoint(hero.UnitIndex(), Battle::DisorderType::Poison); };
  const auto buffs = [&] { return hero.BuffDebuffStatus().BuffDebuffs().Count(); };
  // The sequence arms poison for blows twice at 100, and poison of 1000 and a status change for
  // shots. Beside it the buff node keeps the tree running until the boss lands a blow.
  Run(R"(<Parallel>
           <Sequence>
             <AttachDisorderToMeleeAttack disorderType="50003" onsetPoint="100"/>
             <AttachDisorderToMeleeAttack disorderType="50003" onsetPoint="100"/>
             <AttachDisorderToProjectile disorderType="50003" onsetPoint="1000"/>
             <AttachStatusUpDownToProjectile statusUpDownType="20002" value="2000" duration="6000"/>
           </Sequence>
           <AttachBuffDebuffToMeleeAttack buffDebuffType="40001" endConditionType="Time" duration="8000"/>
         </Parallel>)");
  EXPECT_EQ(Step(0), NodeStatus::Running) << "the buff waits for the boss's first blow";
  Strike(other, hero);
  EXPECT_EQ(Step(0), NodeStatus::Running) << "another enemy's blow";
  EXPECT_EQ(poison(), 0);
  // The first blow by the boss itself: it delivers both armed poisons, 2 × 100, and the waiting
  // buff, which lets the tree end.
  Strike(boss, hero);
  EXPECT_EQ(Step(0), NodeStatus::Success);
  EXPECT_EQ(poison(), 200) << "armed twice";
  EXPECT_EQ(buffs(), 1);

  projectiles.Spawn(std::make_shared<Battle::ProjectileAttackable>(boss), hero, {0, 0}, Battle::Speed(10));
  projectiles.Spawn(std::make_shared<Battle::ProjectileAttackable>(other), hero, {0, 0}, Battle::Speed(10));
  // One second at speed 10 is more than enough for the single unit of distance. Only the boss's
  // shot adds its 1000 to the 200; had the other enemy's counted as well, the sum would be 2200.
  Tick(0.25f, 4);
  EXPECT_EQ(poison(), 1200) << "the boss's shot only";
  EXPECT_EQ(hero.UpDownStatus().Effects().Count(), 1);

  projectiles.Spawn(std::make_shared<Battle::ProjectileAttackable>(boss), hero, {0, 0}, Battle::Speed(1));
  // The hero falls while the slow shot, with one second to fly, is still on its way. The two
  // seconds that follow let it arrive, and the count stays at the one effect from before.
  Hurt(hero, HpOf(hero));
  Tick(0.25f, 8);
  EXPECT_EQ(hero.UpDownStatus().Effects().Count(), 1) << "a shot that reaches a fallen hero";
}

TEST_F(NodeTest, AnArmedBlowsStatusChangeLastsAsLongAsWhenItWasArmed) {
  IEnemyUnit& boss = AddEnemy();
  SetEnemy(boss);
  IAllyUnit& hero = AddAlly({}, {1, 0});
  blackboard_.Add<int>("Lasts", 6000);
  Run(R"(<AttachStatusUpDownToMeleeAttack statusUpDownType="20002" value="2000" duration="$Lasts"/>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
  // The duration was read when the blow was armed, so this change comes too late for it. Two
  // seconds after the strike, a change lasting 500 milliseconds would be gone; the armed 6000
  // still holds.
  blackboard_.Find("Lasts")->SetValue(500);
  Strike(boss, hero);
  Tick(0.25f, 8);
  EXPECT_EQ(hero.UpDownStatus().Effects().Count(), 1);
}

TEST_F(NodeTest, EffectNodesAreLabelledByTheirTypeForATreesViewer) {
  struct Case {
    const char* node;
    const char* shown;
  };
  // A type with a display name shows that name, one without shows its enumerator, no type shows
  // 未設定, and a type bound to a variable shows the variable's name. The tree is only built here,
  // not ticked, as the label needs no run.
  for (const Case& test : {
           Case{R"(<AffectDisorderToSelf disorderType="50003"/>)", ">毒<"},
           Case{R"(<AttachStatusUpDownToMeleeAttack statusUpDownType="20002"/>)", ">防御力ダウン<"},
           Case{R"(<AttachStatusUpDownToProjectile/>)", ">--未設定--<"},
           Case{R"(<AffectStatusUpDownToAlly statusUpDownType="1010001"/>)", ">PlaceAttributeAttackUp<"},
           Case{R"(<AttachDisorderToProjectile disorderType="$Kind"/>)", "\n$Kind"},
       }) {
    SCOPED_TRACE(test.node);
    EXPECT_THAT(Run(test.node).Root()->Info(), ::testing::HasSubstr(test.shown));
  }
}

TEST_F(NodeTest, TargetingNodesFindPickAndPlaceHeroesAroundTheBoss) {
  IEnemyUnit& enemy = AddEnemy({}, {5, 0});
  SetEnemy(enemy);
  // Four units from the boss, farther than the others, so it belongs in none of the lists expected
  // below.
  IAllyUnit& far = AddAlly({}, {1, 0});
  IAllyUnit& near = AddAlly({}, {4, 0});
  IAllyUnit& middle = AddAlly({}, {3, 0});
  // The boss stands at 5, so the two nearest heroes are those at 4 and 3, and the area at -2
  // relative to it is centred on 3. The sum is taken before GetSelfPosition has run; its unset
  // part counts as zero, which leaves (1, 2). Both Take nodes leave out their last child:
  // DestroyObject would remove the object, and CheckBlocked would fail the whole sequence.
  Run(R"(<Sequence>
           <GetAllies pickMethod="Nearest" pickCount="2"/>
           <PickAlliesFromList allyList="$_allies" pickMethod="Nearest" pickCount="1"/>
           <GetInAreaAllies position="-2 0" relative="true" radius="0.6"/>
           <GetNearestAlly/>
           <GetAllyPositions pickMethod="Nearest" pickCount="1"/>
           <Vector2Add a="1 2" b="$_enemyPosition"/>
           <GetSelfPosition/>
           <TakeSequencer takeCount="2"><SetPositionTo position="$_added"/><SetScale scale="2 2 2"/><DestroyObject/></TakeSequencer>
           <TakeParallel policy="FirstFailure" takeCount="2"><CheckTimer invert="true"/><ExistsAnyAlly/><CheckBlocked/></TakeParallel>
           <CastTo parameter="$_nearestAlly" type="Ally" saveAs="$Chosen"><GetAllyPosition ally="$Chosen"/></CastTo>
           <Naming><OverTimeFromStart time="0"><DestroyOtherEnemies targetOrderId="9"/></OverTimeFromStart></Naming>
         </Sequence>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
  EXPECT_EQ(*Get<AllyList>("_allies"), (std::vector<AllyModel>{&near, &middle}));
  EXPECT_EQ(*Get<AllyList>("_selectedAllies"), (std::vector<AllyModel>{&near}));
  EXPECT_EQ(*Get<AllyList>("_InAreaAllies"), (std::vector<AllyModel>{&middle}));
  EXPECT_EQ(Get<AllyModel>("_nearestAlly"), &near);
  EXPECT_EQ(Get<std::vector<Vector2>>("_allyPositions"), (std::vector<Vector2>{{4, 0}}));
  EXPECT_EQ(Get<Vector2>("_allyPosition"), (Vector2{4, 0}));
  EXPECT_EQ(object_->Position().XY(), (Vector2{1, 2})) << "the enemy's position was not yet known to Vector2Add";
  EXPECT_EQ(object_->LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_FALSE(object_->IsDestroyed()) << "the third child is never taken";
  EXPECT_FALSE(enemy.IsDespawned()) << "another spawn order";
  (void)far;
}

TEST_F(NodeTest, ANestedTreeTakesOnlyTheOuterValuesOfVariablesThatItHasSet) {
  IEnemyUnit& enemy = AddEnemy();
  SetEnemy(enemy);
  blackboard_.Add("Count", 7);
  // Both inner variables are declared without a value. An int still holds its default and so takes
  // the outer 7, while a unit variable starts as null and stays null although the outer enemy is
  // set.
  Run(R"(<BlackboardParentingSubTree>
           <Blackboard><Variable name="Count" type="int"/><Variable name="EnemyModel" type="EnemyUnit"/></Blackboard>
           <CheckVariable variable="$Count" value="7"/>
         </BlackboardParentingSubTree>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
  const auto* nested = dynamic_cast<Engine::NestedTree*>(tree_->Root());
  // Guards the two pointers used right after it.
  ASSERT_TRUE(nested && nested->SubGraph());
  const Engine::Blackboard& inner = *nested->SubGraph()->GetBlackboard();
  EXPECT_TRUE(inner.FindOwn("EnemyModel")->IsNull()) << "a unit is copied only into a variable that already holds one";
  EXPECT_EQ(std::any_cast<int>(inner.FindOwn("Count")->Value()), 7);
}

TEST_F(NodeTest, ANestedTreeHandsTheVariablesThatItSeesToAnotherOwnersTree) {
  auto& other = NewRoot("Moth").AddComponent<Engine::BehaviourTreeOwner>();
  // The receiving owner already has Count and Step, with zeros that the transfer should overwrite.
  // It has no Target, which shows that a name it does not know is not added.
  other.GetBlackboard().Add("Count", 0);
  other.GetBlackboard().Add("Step", 0.0f);
  blackboard_.Add("Count", 7);
  blackboard_.Add<ObjectRef>("Target", other.Object());
  // The node sees its own tree's Step and, through the parent, Count and Target.
  Run(R"(<SubTree>
           <Blackboard><Variable name="Step" type="float" value="2"/></Blackboard>
           <RelationBlackboardVariables target="$Target"/>
         </SubTree>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
  EXPECT_EQ(std::any_cast<int>(other.GetBlackboard().Find("Count")->Value()), 7) << "a variable of the tree around it";
  EXPECT_EQ(std::any_cast<float>(other.GetBlackboard().Find("Step")->Value()), 2) << "its own";
  EXPECT_EQ(other.GetBlackboard().Find("Target"), nullptr) << "nothing is added";
}

TEST_F(NodeTest, TheAttackCoolTimeRunsOnTheBattleClockOnlyOutsideTheAttackAnimation) {
  IEnemyUnit& enemy = AddEnemy({.AttackCoolTime = 1000});
  SetEnemy(enemy);
  // Starts an attack without targets; it is enough to begin the cool time.
  enemy.AttackStatus().AttackStart({});
  Run(R"(<UpdateAttackCoolTime/>)");
  // Two seconds are twice the cool time of 1000 milliseconds, so it would be over if the animation
  // did not hold it.
  EXPECT_EQ(Step(2), NodeStatus::Running);
  EXPECT_TRUE(enemy.AttackStatus().IsCoolTime()) << "held while the attack animation plays";
  enemy.AttackComplete();
  EXPECT_EQ(Step(0.6f), NodeStatus::Running);
  EXPECT_TRUE(enemy.AttackStatus().IsCoolTime());
  // Only now do the steps since the animation's end, 0.6 twice, pass one second.
  Step(0.6f);
  EXPECT_FALSE(enemy.AttackStatus().IsCoolTime());
}

/// A body that tells where its middle and its muzzle are.
class BodyPoints final : public Engine::Component, public Presenter::IHasCenterPoint, public Presenter::IHasShootPoint {
 public:
  [[nodiscard]] Engine::SceneObject& CenterPoint() const override { return *centre; }
  [[nodiscard]] Engine::SceneObject& ShootPoint() const override { return *muzzle; }

  // Not owned. Both points have to be set before a node asks for them, as the getters dereference
  // them directly.
  Engine::SceneObject* centre = nullptr;
  Engine::SceneObject* muzzle = nullptr;
};
VORLAN_COMPONENT(BodyPoints);

TEST_F(NodeTest, ABossReadsItsBodysPointsAndArmsOnlyItsOwnShotsWithANewLook) {
  IEnemyUnit& boss = AddEnemy();
  IEnemyUnit& other = AddEnemy();
  SetEnemy(boss);
  IAllyUnit& hero = AddAlly({}, {2, 0});
  // The sequence stops at GetCenterPoint as long as the body has no points, so no look is armed in
  // the first step.
  Run(R"(<Sequence>
           <GetCenterPoint/>
           <GetShootPoint/>
           <OverrideProjectileVfx effectName="Shot/Moth" seName="Se/Flutter"/>
           <OverrideProjectileVfx/>
         </Sequence>)");
  EXPECT_EQ(Step(0), NodeStatus::Failure) << "the body has no points yet";
  // Added while the tree is already running; the next step finds it, so the nodes look up the
  // points when they run and not just at the start.
  auto& points = object_->AddComponent<BodyPoints>();
  points.centre = &NewRoot("Centre");
  points.centre->SetPosition({1, 2, 0});
  points.muzzle = &NewRoot("Muzzle");
  points.muzzle->SetPosition({3, 4, 0});
  EXPECT_EQ(Step(0), NodeStatus::Success);
  EXPECT_EQ(Get<Vector2>("_centerPoint"), (Vector2{1, 2}));
  EXPECT_EQ(Get<Vector2>("_shootPoint"), (Vector2{3, 4}));

  // Spawns a shot and reads the look it was given, so each call puts another projectile on its
  // way.
  const auto shot = [&](IEnemyUnit& shooter) {
    return projectiles.Spawn(std::make_shared<Battle::ProjectileAttackable>(shooter), hero, {0, 0}, Battle::Speed(1))->Vfx();
  };
  EXPECT_EQ(shot(boss).EffectName, "Shot/Moth");
  // The second shot has the armed look as well, so the first did not use it up.
  EXPECT_EQ(shot(boss).SeName, "Se/Flutter") << "a run without names arms nothing";
  EXPECT_NE(shot(other).EffectName, "Shot/Moth");
}

/// Loads no sound beforehand.
class NoSoundPreLoads final : public App::Sound::ISoundPreLoader {
  // None of these overloads calls its finished or failed callback, so a caller that waits for one
  // would go on waiting.
  void PreLoadSe(Lifetime&, const std::string&, App::Sound::SoundEvents::OnFinishPreLoadSound,
                 App::Sound::SoundEvents::OnFinishPreLoadSoundFailed) override {}
  void PreLoadSe(Lifetime&, const std::vector<std::string>&, App::Sound::SoundEvents::OnFinishPreLoadSounds,
                 App::Sound::SoundEvents::OnFinishPreLoadSoundsFailed) override {}
  void PreLoadBGM(Lifetime&, const std::string&, App::Sound::SoundEvents::OnFinishPreLoadSound,
                  App::Sound::SoundEvents::OnFinishPreLoadSoundFailed) override {}
  void PreLoadBGM(Lifetime&, const std::vector<std::string>&, App::Sound::SoundEvents::OnFinishPreLoadSounds,
                  App::Sound::SoundEvents::OnFinishPreLoadSoundsFailed) override {}
};

/// The battle's effect services, with the player's settings.
class EffectNodeTest : public NodeTest {
 protected:
  // The services are bound by reference to the members below. The two templates go on the
  // blackboard so that a tree can name them as $Fx and $Plain; only the first has an emitter, so
  // an effect made from the second has to fail.
  EffectNodeTest() {
    container.BindInstance<Service::InGameObjectTemplateInstantiater>(instantiater);
    container.BindInstance<Domain::User::Model::UserPreferences>(preferences);
    container.BindInstance<View::EffectEmitterPool>(pool);
    blackboard_.Add<Engine::TemplatePtr>("Fx", Engine::Template::Parse(R"(<Object name="Fx" component="EffectEmitter"/>)", "Fx"));
    blackboard_.Add<Engine::TemplatePtr>("Plain", Engine::Template::Parse(R"(<Object name="Plain"/>)", "Plain"));
  }
  [[nodiscard]] static std::size_t Effects() {
    // Counts inactive emitters too, so one that is switched off does not drop out of the
    // comparison.
    return Engine::Stage::Current().FindComponents<View::EffectEmitter>(Engine::Inactive::Include).size();
  }

  // Many of these members take references to ones declared earlier, the pool to several of them,
  // so their order must stay.
  Engine::Preferences store;
  Domain::User::Model::UserPreferences preferences{store};
  Service::InGameObjectTemplateInstantiater instantiater{container, stage};
  Testing::EmptyContent content{loop};
  Service::ResourceLoader loader{content.Get()};
  NoSoundPreLoads appPreLoads;
  Service::SoundPreLoader soundPreLoads{appPreLoads};
  Service::VfxResourceLoader vfxLoader{loader, soundPreLoads};
  View::EffectEmitterPool pool{instantiater, vfxLoader, sounds, preferences};
};

TEST_F(EffectNodeTest, EffectsPlayByTemplateOrByNameWithTheirSoundAndLightEffectsPlayOnlyTheSound) {
  struct Case {
    const char* node;
    bool light;
    NodeStatus expected;
    std::vector<std::string> sounds;
    std::size_t newEffects;
    const char* error = nullptr;
  };
  // With light effects on, a node plays its sound, creates nothing and succeeds, even with no name
  // at all; with them off, a node that names neither effect nor sound fails. Leaving out the
  // template fails before the sound, whereas a template without an emitter is noticed only after
  // it, so there the sound is heard although the node fails.
  for (const Case& test : {
           Case{R"(<PlayVfxByName seName="Se/Roar"/>)", false, NodeStatus::Success, {"Se/Roar"}, 0},
           Case{R"(<PlayVfxByName/>)", false, NodeStatus::Failure, {}, 0},
           Case{R"(<PlayVfxByName/>)", true, NodeStatus::Success, {}, 0},
           Case{R"(<PlayVfxByName vfxName="Hit/Spark" seName="Se/Roar"/>)", true, NodeStatus::Success, {"Se/Roar"}, 0},
           Case{R"(<PlayVfx seName="Se/Roar"/>)", false, NodeStatus::Failure, {}, 0, "プレハブが指定されていません"},
           Case{R"(<PlayVfx vfxPrefab="$Fx" seName="Se/Roar" position="2 3" timeScaled="true"/>)",
                false,
                NodeStatus::Success,
                {"Se/Roar"},
                1},
           Case{R"(<PlayVfx vfxPrefab="$Plain" seName="Se/Roar"/>)",
                false,
                NodeStatus::Failure,
                {"Se/Roar"},
                0,
                "エフェクトの生成に失敗しました"},
           Case{R"(<PlayVfx vfxPrefab="$Fx" seName="Se/Roar"/>)", true, NodeStatus::Success, {"Se/Roar"}, 0},
       }) {
    SCOPED_TRACE(test.node);
    // Set before the tree is built, and set in each case, because the preference outlasts the case
    // before.
    preferences.SetEffectLight(test.light);
    sounds.effects.clear();
    const std::size_t before = Effects();
    if (test.error) ExpectErrorLog(test.error);
    Run(test.node);
    EXPECT_EQ(Step(0), test.expected);
    EXPECT_EQ(sounds.effects, test.sounds);
    EXPECT_EQ(Effects() - before, test.newEffects);
  }
  const auto emitters = Engine::Stage::Current().FindComponents<View::EffectEmitter>(Engine::Inactive::Include);
  // Of all the cases, just the $Fx one with full effects leaves an emitter, so its position can be
  // checked here: the "2 3" of the tree at depth 0.
  ASSERT_EQ(emitters.size(), 1U);
  EXPECT_EQ(emitters.front()->Object().Position(), (Vector3{2, 3, 0}));
}

// Of the marks, those of a circle whose radius the tree fixes, each once.
TEST_F(NodeTest, ATreeNamesItsEffectsAndSoundsForTheSetUpUnlessEffectsAreLightAndItsTemplatesAndMarksAlways) {
  const auto asset = Engine::TreeAsset::Parse(R"(<tree><Sequence>
      <PlayVfxByName vfxName="Boss/Quake" seName="Se/Quake"/>
      <AreaAttack vfxName="Attack/blast" radius="2"/>
      <SendDamageToAlly seName="Se/Slam"/>
      <PlayVfxByName/>
      <ShowAOEs aoeResource="Prefabs/InGame/AreaOfEffect"/>
      <ShowAOEs aoeResource="Prefabs/InGame/AreaOfEffectWide" radius="2.4"/>
      <ShowAOEs aoeResource="Prefabs/InGame/AreaOfEffect"/>
      <ShowAOEs aoeResource="Prefabs/InGame/AreaOfEffect" shape="Rectangle"/>
      <ShowAOEs aoeResource="Prefabs/InGame/AreaOfEffect" radius="$_reach"/>
      <CreateInstanceByPath prefabPath="Prefabs/StageGimmick/StageGimmick_Rock"/>
      <CreateInstanceByPath/>
    </Sequence></tree>)",
                                              "Test.xml");
  // Neither started nor injected: what a tree needs is read from its nodes' attributes alone.
  const auto tree = asset->Instantiate();
  using Load = Service::TreePreload;
  using enum Load::Kind;
  // Templates are listed once per node in tree order, repeats included, so AreaOfEffect appears
  // four times. The node without a path adds nothing.
  const std::vector<Load> templates{
      {Template, "Prefabs/InGame/AreaOfEffect"}, {Template, "Prefabs/InGame/AreaOfEffectWide"},
      {Template, "Prefabs/InGame/AreaOfEffect"}, {Template, "Prefabs/InGame/AreaOfEffect"},
      {Template, "Prefabs/InGame/AreaOfEffect"}, {Template, "Prefabs/StageGimmick/StageGimmick_Rock"}};
  // Effects and sounds come first, in the order of their nodes, and the templates follow.
  std::vector<Load> all{{Effect, "Boss/Quake"}, {Sound, "Se/Quake"}, {Effect, "Attack/blast"}, {Sound, "Se/Slam"}};
  all.insert(all.end(), templates.begin(), templates.end());
  const auto full = Service::TreePreloads::Of(*tree, false);
  EXPECT_EQ(full.Loads, all);
  // The first mark names no radius and gets 1; the third names the same and is not listed again.
  // The rectangle is no circle, and the radius in $_reach is known only when the tree runs, so
  // neither is listed.
  EXPECT_THAT(full.Marks, testing::ElementsAre(Service::MarkPreload{"Prefabs/InGame/AreaOfEffect", 1},
                                               Service::MarkPreload{"Prefabs/InGame/AreaOfEffectWide", 2.4F}));
  EXPECT_EQ(Service::TreePreloads::Of(*tree, true).Loads, templates);
}

/// Takes note of the damage it is dealt.
class RecordedBastion final : public Battle::IBastion {
 public:
  [[nodiscard]] const Battle::IGameHp& HP() const override { return hp_; }
  [[nodiscard]] bool IsInvincible() const override { return false; }
  [[nodiscard]] Stream<DamageResult> OnDamage() const override { return onDamage_; }
  [[nodiscard]] Stream<> OnRecover() const override { return onRecover_; }
  // Only adds up what it is dealt; the hit points stay at 10 and neither stream fires.
  void Damage(int damage) override { taken += damage; }
  void RecoverFull() override {}
  void SetInvincible(bool) override {}
  void ForceDeath() override {}

  int taken = 0;

 private:
  Battle::GameHp hp_{Battle::HP(10)};
  Subject<DamageResult> onDamage_;
  Subject<> onRecover_;
};

TEST_F(EffectNodeTest, ABossMakesObjectsRoarsHurtsTheBastionAndNamesItsBlocker) {
  RecordedBastion bastion;
  container.BindInstance<Battle::IBastion>(bastion);
  IEnemyUnit& enemy = AddEnemy();
  SetEnemy(enemy);
  blackboard_.Add<AllyModel>("_blocker", nullptr);
  // The damage comes to 4: the 3 that is named, and 1 from the node that names none.
  Run(R"(<Sequence>
           <CreateInstance prefab="$Plain" position="1 2 3"/>
           <PlaySe seName="Se/Roar"/>
           <DamageToBastion damage="3"/>
           <DamageToBastion/>
           <GetBlockerAlly/>
         </Sequence>)");
  EXPECT_EQ(Step(0), NodeStatus::Success);
  const auto clone = Get<ObjectRef>("_clone");
  // Checked before the clone is used, so a failed creation ends the test here.
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->Name(), "Plain(Clone)");
  EXPECT_EQ(clone->Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(sounds.effects, (std::vector<std::string>{"Se/Roar"}));
  EXPECT_EQ(bastion.taken, 4);
  EXPECT_EQ(Get<AllyModel>("_blocker"), nullptr) << "nobody blocks the boss";

  Run(R"(<CreateInstance/>)");
  EXPECT_EQ(Step(0), NodeStatus::Failure) << "no template";
}

/// A boss's skeleton, with facings for all animations but its slam.
class SkeletonNodeTest : public NodeTest {
 protected:
  SkeletonNodeTest() {
    // The skeleton is a member initialized before this body runs, so it can go on the blackboard
    // at once. IsRight decides whether a play picks the _R or the _L form.
    blackboard_.Add<SkeletonRef>("Skeleton", skeleton);
    blackboard_.Add("IsRight", true);
  }

  // Has to be in place before the skeleton below is built from it. Animations without
  // mirror="false" exist as a right and a left form, such as idle_R and idle_L; slam exists under
  // its plain name only.
  Engine::Assets::Overlay rig_{[](std::string_view path) -> std::optional<std::string> {
    if (path != "BossRig.xml") return std::nullopt;
    return R"(<rig><bone name="body"/>
                <animation name="idle" duration="1"/> <animation name="damage" duration="1"/>
                <animation name="slam" duration="1" mirror="false"><event at="0.5" name="impact"/></animation>
              </rig>)";
  }};
  Engine::Handle<Engine::Skeleton> skeleton = Build<Engine::Skeleton>(R"(<Skeleton rig="BossRig"/>)");
};

TEST_F(SkeletonNodeTest, AnimationsPlayByFacingUnlessNamedExactlyAndALoopEndsItsWaitOnce) {
  Run(R"(<PlaySkeletonAnimation animationName="idle" loop="true" waitUntilFinish="true"/>)");
  EXPECT_EQ(Step(0), NodeStatus::Running);
  EXPECT_EQ(skeleton->CurrentAnimation(), "idle_R");
  // Animation time is moved by hand, apart from the battle's. The loop lasts 1 second, so 1.1
  // passes one end.
  skeleton->Advance(1.1f);
  EXPECT_EQ(Step(0), NodeStatus::Success) << "a looping animation completes at the end of each loop";

  blackboard_.Find("IsRight")->SetValue(false);
  struct Case {
    const char* node;
    NodeStatus expected;
    std::string_view playing;
  };
  // The cases build on one another: the checks look at the damage_L started just before them, and
  // the failed play at the end must leave it running.
  for (const Case& test : {
           Case{R"(<PlaySkeletonAnimation animationName="slam"/>)", NodeStatus::Success, "slam"},
           Case{R"(<PlaySkeletonAnimation animationName="damage"/>)", NodeStatus::Success, "damage_L"},
           Case{R"(<CheckSkeletonAnimationIs animationName="damage"/>)", NodeStatus::Success, "damage_L"},
           Case{R"(<CheckSkeletonAnimationIs/>)", NodeStatus::Failure, "damage_L"},
           Case{R"(<PlaySkeletonAnimation animationName="fly"/>)", NodeStatus::Failure, "damage_L"},
       }) {
    SCOPED_TRACE(test.node);
    // Only the failing play logs, and with the full name it looked for; the failing check is
    // silent.
    if (test.expected == NodeStatus::Failure && std::string_view(test.node).starts_with("<Play"))
      ExpectErrorLog("the skeleton has no animation fly_L");
    Run(test.node);
    EXPECT_EQ(Step(0), test.expected);
    EXPECT_EQ(skeleton->CurrentAnimation(), test.playing);
  }
}

TEST_F(SkeletonNodeTest, EventsAndCompletionsReachTheTreeWhateverTheirCaseAndABrokenOffWaitStartsAfresh) {
  // The observer comes first, so that the selector finds what was heard. The names differ in case
  // from the rig's "impact" and "slam", which must not matter.
  Run(R"(<Sequence>
           <ObserveSkeletonAnimationEvents/>
           <Selector>
             <Sequence><CheckSkeletonAnimationEvent eventName="IMPACT"/><SetVariable variable="$Impacts" type="bool" value="true"/></Sequence>
             <Sequence><CheckSkeletonAnimationComplete animationName="Slam"/><SetVariable variable="$Ended" type="bool" value="true"/></Sequence>
           </Selector>
         </Sequence>)");
  EXPECT_EQ(Step(0), NodeStatus::Failure);
  skeleton->SetAnimation("slam", false);
  // Passes the event at 0.5 but not the end at 1, so only the first branch can match. The tree is
  // then ticked on its own, without a battle tick in between.
  skeleton->Advance(0.6f);
  EXPECT_EQ(tree_->Tick(0), NodeStatus::Success);
  EXPECT_TRUE(Get<bool>("Impacts"));
  EXPECT_FALSE(Get<bool>("Ended"));
  // Begins another frame, so the impact is no longer heard. Together with the next 0.6 the
  // animation passes its end, and the selector falls through to the completion. Removing the mark
  // first makes a second hearing visible.
  loop.Step();
  blackboard_.Remove("Impacts");
  skeleton->Advance(0.6f);
  EXPECT_EQ(tree_->Tick(0), NodeStatus::Success);
  EXPECT_TRUE(Get<bool>("Ended"));
  EXPECT_FALSE(Get<bool>("Impacts")) << "an event is heard for the rest of its frame only";

  Run(R"(<PlaySkeletonAnimation animationName="slam" waitUntilFinish="true"/>)");
  EXPECT_EQ(Step(0), NodeStatus::Running);
  // The wait is dropped in the middle of the animation, which then finishes with nobody waiting.
  // The same tree starts again on the same object and blackboard and has to wait for the end of
  // its new play; a completion remembered from before would end it at once.
  tree_->Stop();
  skeleton->Advance(2);
  tree_->Start(FrameLoop::Current(), object_, blackboard_);
  EXPECT_EQ(Step(0), NodeStatus::Running) << "the completion after the broken-off wait is not this play's";
  skeleton->Advance(1.1f);
  EXPECT_EQ(Step(0), NodeStatus::Success);
}

}  // namespace
}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
