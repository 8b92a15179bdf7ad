/*
 * Runs whole battles without a screen to fix the rules of their flow: the order of the systems
 * within one tick, when time passes and how fast, and what a defeat, a continue or a victory
 * leaves behind. In each test the plan is filled before the battle is opened. After that the test
 * changes modes, controls or units on the running battle, advances it, and reads the shared models
 * back through Get.
 */
#include "Domain/InGame/UseCase/Attack/AllyAttackers.h"
#include "Domain/InGame/UseCase/Flow/BattleProgress.h"
#include "Domain/InGame/UseCase/Flow/ContinueBattle.h"
#include "Domain/InGame/UseCase/Flow/TimeScaleController.h"
#include "Domain/InGame/UseCase/Movement/EnemyBlocker.h"
#include "Domain/InGame/UseCase/Spawn/GimmickSpawner.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Installation/Battle/SystemsFixture.h"
#include "Support/Fakes/RecordedSounds.h"

namespace Vorlan::Testing {
namespace {

class FlowSystemsTest : public SystemsFixture {
 protected:
  float Scale() { return Get<IInGameTime>().TimeScale(); }
  float BastionHp() { return Get<IBastion>().HP().CurrentHP().Value(); }
  // Ends the battle by way of the bastion and waits for the mode to become an end. The assertion
  // leaves only this helper, so a failure here does not stop the calling test.
  void Lose() {
    Get<IBastion>().ForceDeath();
    ASSERT_TRUE(battle->RunUntil([this] { return IsEnd(battle->Mode()); }, 1));
  }
};

TEST_F(FlowSystemsTest, TheTickHasOneOrderWhoeverMadeTheSystems) {
  using enum UnitType;
  for (const UnitType type : {Melee, Tank, Healer, Shooter, Charger, Melee}) {
    // The huge ranges put everyone within reach of everyone, so that attacks and blocks can all
    // happen in the one tick under test.
    AddHero({.Type = type, .AttackRange = 900, .BlockLevel = type == Healer || type == Shooter ? 0 : 1, .BlockRange = 900},
            {static_cast<float>(plan.Heroes.size() + 1), 0});
  }
  plan.Skills.Active[5] = {};
  plan.Waves.AddFort(1, {});
  AddAtOnce({});
  AddAtOnce({.SpawnLimit = 0});
  AddAtOnce({.SpawnLimit = 0});
  AddAtOnce({.SpawnLimit = 0});
  AddAtOnce({.Action = AttackActionType::Shoot, .Move = GroundOrAir::Air, .AttackRange = 900, .SpawnLimit = 0});
  plan.Waves.Add(2, {});
  // As a presenter might, and against the order of the tick.
  battle.emplace(plan, random, [](Container& scene) {
    scene.Resolve<EnemyBlockerByCharger>();
    scene.Resolve<TankUnitAttacker>();
    scene.Resolve<WaveController>();
    scene.Resolve<GimmickSpawner>();
  });
  battle->SetMode(InGameMode::Play);
  for (int slot = 0; slot < 6; ++slot) battle->Place(slot, slot);

  std::vector<std::string> order;
  // Writes down only the first event of each stream, so a system that acts repeatedly appears
  // once. The name is captured by value because the parameter is gone by the time the stream
  // fires.
  const auto note = [&](const auto& stream, const char* name) {
    stream.First().Subscribe(lifetime, [&order, name] { order.emplace_back(name); });
  };
  // Registered first and expected last: the order of these calls does not decide the result.
  note(Get<IInGameTime>().OnLateUpdate(), "late");
  // This subscriber joins after the battle's own systems and is expected to hear the update after
  // they have acted, yet before the late update.
  note(Get<IInGameTime>().OnUpdate(), "joined later");
  // Skip(1) drops the value a stream hands over on subscription, so that only a change made during
  // the tick counts. Both accruals share one name, which leaves their order between themselves
  // open.
  note(Get<SpecialPoint>().Point().Skip(1), "accrual");
  note(Get<IPlayerCost>().Cost().Skip(1), "accrual");
  note(Ally(5).ActiveSkill()->Enabled().Skip(1), "skill ready");
  note(Get<EnemySpawner>().OnFortSpawned(), "fort");
  note(Get<EnemySpawner>().OnSpawned(), "enemy");
  note(Get<IBattleTimer>().OnSecondsUpdate(), "timer");
  note(Get<GimmickSpawner>().OnSpawnedGimmicks(), "gimmicks");
  note(Ally(5).ActiveSkill()->OnStart(), "auto skill");
  note(Get<IWaveCollection>().OnProgress(), "wave");
  note(Ally(0).AttackStatus().OnAttackStart(), "melee");
  note(Ally(1).AttackStatus().OnAttackStart(), "tank");
  note(Ally(2).AttackStatus().OnAttackStart(), "healer");
  note(Ally(3).AttackStatus().OnAttackStart(), "shooter");
  note(Ally(0).BlockStatus().OnBlock(), "block");
  note(Ally(4).BlockStatus().OnBlock(), "charger block");
  note(Ally(4).UnitRoutineType().Skip(1), "charge");
  // The enemies appear earlier in this same tick, so their streams can be noted and their state
  // arranged only from inside it. Removing the fort and enemy 0 lets the wave advance a moment
  // later, although enemies 1 to 4 still stand.
  Get<GimmickSpawner>().OnSpawnedGimmicks().Subscribe(lifetime, [&] {
    Get<ISpawnedUnitList>().GetFortList()[0]->Kill();
    Enemy(0).Kill();
    // A block has two sides, the ally's list of blocked units and the enemy's blocker, and both
    // are set here.
    Ally(1).BlockStatus().TryAddBlockUnit(Enemy(1));
    Enemy(1).MoveStatus()->SetBlockedUnit(Ally(1));
    Give(Ally(5), EffectType::BlockCountDown, 1);
    ChargersOf(Get<ISpawnedUnitList>())[0]->SetTarget(&Enemy(3));
    note(Enemy(2).MoveStatus()->OnMove(), "move");
    note(Enemy(4).AttackStatus().OnAttackStart(), "enemy shooter");
  });

  // One single step: every event listed below has to happen within it.
  battle->Loop.Step(1);

  EXPECT_THAT(order, ElementsAre("accrual", "accrual", "skill ready", "fort", "enemy", "timer", "gimmicks", "auto skill", "wave",
                                 "move", "melee", "tank", "healer", "shooter", "enemy shooter", "block", "charger block",
                                 "charge", "joined later", "late"));
}

TEST_F(FlowSystemsTest, OnlyPlayHasInputTimeAndMovement) {
  AddAtOnce({});
  Open();
  using enum InGameMode;
  for (const InGameMode mode : {StartAnimation, Pause, SpecialSkillEffectMovie, SpecialSkillEffect, End}) {
    battle->SetMode(mode);
    Run(1);
    EXPECT_FALSE(battle->Controls.IsInputEnabled);
    EXPECT_EQ(Scale(), 0);
  }
  // Five modes of one second each have passed without moving the enemy.
  EXPECT_EQ(XOf(Enemy(0)), 0);

  battle->SetMode(Play);
  Run(2);
  EXPECT_TRUE(battle->Controls.IsInputEnabled);
  // At the default speed of 1, two seconds of play bring it to x = 2.
  EXPECT_NEAR(XOf(Enemy(0)), 2, 0.01);
  EXPECT_EQ(Get<IBattleTimer>().Times().ElapsedSeconds(), 2);
}

TEST_F(FlowSystemsTest, WhateverOccupiesThePlayerStopsTime) {
  Start();
  auto& controls = battle->Controls;
  // Each entry switches one occupation on or off, so that the loop can treat them alike.
  const std::vector<std::function<void(bool)>> stoppers = {
      [&](bool on) { on ? Get<IAllyDrag>().StartDrag() : Get<IAllyDrag>().EndDrag(); },
      [&](bool on) { on ? Get<IAllyTapSpawn>().StartSelectMode() : Get<IAllyTapSpawn>().EndSelectMode(); },
      [&](bool on) { controls.UnitDetail.IsVisible.SetValue(on); },
      [&](bool on) { controls.EnemyDetail.IsVisible.SetValue(on); },
      [&](bool on) { controls.IsModalOpen = on; },
      [&](bool on) { controls.SetStepPlaying(on); }};
  for (const auto& set : stoppers) {
    for (const bool on : {true, false}) {
      set(on);
      Run();
      // The loop variable is a reference into the vector, so the difference of addresses is the
      // index of the stopper that failed.
      EXPECT_EQ(Scale(), on ? 0 : 1) << "stopper " << &set - stoppers.data();
    }
  }
}

// The next speed follows the clock as it runs: from a clock slowed or stopped, 1. The clock itself stays slowed or stopped.
TEST_F(FlowSystemsTest, TheSpeedCyclesFromTheClocksOwnAndNeverUnfreezesTime) {
  AddAtOnce({});
  Start();
  auto& speed = Get<TimeScaleController>();
  const auto saved = [this] { return Get<Domain::User::Model::UserPreferences>().InGameSpeed(); };
  speed.CycleSpeed();
  EXPECT_EQ(Scale(), 2);
  EXPECT_EQ(Enemy(0).TimeScale().Value(), 2);
  speed.CycleSpeed();
  EXPECT_EQ(Scale(), 3);
  speed.CycleSpeed();
  EXPECT_EQ(Scale(), 1);
  // Raises the speed to 2 first, so that the 1 saved after the next cycle is a visible change and
  // not a leftover.
  speed.CycleSpeed();

  battle->Controls.IsChoosingRelocation.SetValue(true);
  EXPECT_EQ(Scale(), 0.5f);
  // The cycle starts from the slowed 0.5, so 1 is saved as the next speed while the clock stays at
  // 0.5 until the choice ends.
  speed.CycleSpeed();
  EXPECT_EQ(Scale(), 0.5f);
  EXPECT_EQ(saved(), 1);
  battle->Controls.IsChoosingRelocation.SetValue(false);
  speed.CycleSpeed();
  Get<SpecialSkillExecutor>().AimStart(1);
  EXPECT_EQ(Scale(), 0.2f);
  speed.CycleSpeed();
  EXPECT_EQ(Scale(), 0.2f);
  EXPECT_EQ(saved(), 1);
  Get<SpecialSkillExecutor>().AimEnd();
  speed.CycleSpeed();

  battle->SetMode(InGameMode::Pause);
  speed.CycleSpeed();
  EXPECT_EQ(Scale(), 0);
  // The chosen speed is held apart from the clock's scale: 1 is chosen while the scale is still 0.
  EXPECT_EQ(speed.Speed(), 1);
}

TEST_F(FlowSystemsTest, AContinueRestoresTheBastionAndShieldsItForFiveSeconds) {
  Start();
  // Two rounds show that a second defeat can be continued just like the first.
  for (int round = 0; round < 2; ++round) {
    Run(2);
    Lose();
    Get<ContinueBattle>().DoByAd();
    EXPECT_EQ(battle->Mode(), InGameMode::Play);
    EXPECT_EQ(Get<IBattleTimer>().Times().ElapsedSeconds(), 0);
  }
  // 4.9 s after the last continue the hit is still absorbed and the bastion keeps its 3; at 5.1 s
  // the same hit brings it to 2.
  Run(4.9f);
  Get<IBastion>().Damage(1);
  EXPECT_EQ(BastionHp(), 3);
  Run(0.2f);
  Get<IBastion>().Damage(1);
  EXPECT_EQ(BastionHp(), 2);
  EXPECT_EQ(battle->Outcome.Defeats, 2);
  EXPECT_EQ(Get<RecordedSounds>().effects.size(), 2);
}

TEST_F(FlowSystemsTest, OnlyADiamondContinueClearsTheFieldAndAHoldOutKeepsItsTime) {
  // With this clear condition the elapsed time is what the player has earned, so it stays at 3
  // through both continues instead of going back to 0.
  plan.Quest.Clear = QuestClearType::TimeUp;
  AddAtOnce({.Speed = 0});
  AddAtOnce({.IsBoss = true, .Speed = 0});
  Start();
  Run(3);
  Lose();
  Get<ContinueBattle>().DoByAd();
  EXPECT_EQ(battle->Enemies().size(), 2);
  Lose();
  Get<ContinueBattle>().DoByDiamond();
  // The ordinary enemy is cleared and the boss stays. Enemy(1) still names the boss because the
  // index counts arrivals, including units that have left.
  EXPECT_THAT(battle->Enemies(), ElementsAre(&Enemy(1)));
  EXPECT_EQ(Get<IBattleTimer>().Times().ElapsedSeconds(), 3);
}

TEST_F(FlowSystemsTest, AVictoryIsReportedOnceAndShownBesideTheFiguresFromBeforeTheAnswer) {
  plan.Quest.AdContinues = 1;
  plan.Waves.AddFort(1, {});
  AddAtOnce({.Speed = 0});
  // This one runs through to the bastion and costs one life, hence the 2 in the reported win.
  AddAtOnce({.Speed = 5});
  Start();
  auto& outcome = battle->Outcome;
  auto& exp = Get<Domain::User::Model::UserAttribute>().TotalExp;
  exp.SetValue(40);
  outcome.Missions = {1, 0, 1};
  Run(3);
  Hurt(Enemy(0), Sturdy);
  Hurt(*Get<ISpawnedUnitList>().GetFortList()[0], Sturdy);
  Run(1);

  ASSERT_EQ(outcome.Wins.size(), 1);
  const auto& win = outcome.Wins[0];
  EXPECT_EQ(std::tuple(win.Life, win.RecordTime, win.EnemyDefeatCount), std::tuple(2, 3, 2));
  EXPECT_FALSE(Get<Domain::Notification::UseCase::IUnitNewGetNotificationDisplayer>().IsActive());
  // The win has been reported, but nothing is shown until it is answered.
  EXPECT_THAT(outcome.Victories, IsEmpty());

  // Changes the figures between report and answer, so that reading them too late would show 90
  // instead of 40, a previous record of 3, and three missions instead of two.
  exp.SetValue(90);
  outcome.BestTime = 3;
  outcome.Missions = {1, 1, 1};
  win.Succeed({.PlayerLevelUp = {.PlayerLevelUpValue = 2}});
  const VictoryDetail& shown = outcome.Victories.at(0);
  EXPECT_EQ(std::tuple(shown.PrevRecord, shown.LatestRecord, shown.PrevPlayerExp, shown.StaminaCost),
            std::tuple(VictoryDetail::NoRecord, 3, 40, 5));
  EXPECT_THAT(*shown.ClearMissions, ElementsAre(1, 0, 1));
  EXPECT_TRUE(shown.IsContinue);
  EXPECT_EQ(outcome.LevelsGained, 2);

  Get<IJudgement>().Continue();
  battle->CloseScene();
  // The answer comes a second time, now after the scene has closed, and must add no further
  // victory.
  win.Succeed({});
  EXPECT_EQ(outcome.Wins.size(), 1);
  EXPECT_EQ(outcome.Victories.size(), 1) << "an answer after the scene's end is dropped";
}

}  // namespace

}  // namespace Vorlan::Testing
