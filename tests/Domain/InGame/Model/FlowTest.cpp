/*
 * Checks the flow of a battle: its clock and timer, the bastion's HP, spawn orders, waves, and the
 * judgement that turns conditions into one verdict. Record collects what a stream emits in a list
 * that keeps growing, so the tests subscribe first, then act, and compare at the end. Waves count
 * removals of units, the victory and defeat conditions watch the waves, bosses and bastion, and
 * the judgement reports a result after some ticks in play mode.
 */
#include <gmock/gmock.h>

#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/Model/Flow/WaveCollection.h"
#include "Support/Battle/BattleFixture.h"

namespace Vorlan::Testing {
namespace {

using ::testing::ElementsAre;
using FlowTest = BattleFixture;

TEST_F(FlowTest, TheClockTicksOnWithoutTimePassingUntilItIsDisposed) {
  const auto& ticks = Record(time.OnUpdate().Select([this] { return time.DeltaTime(); }));
  const auto& lateTicks = Record(time.OnLateUpdate());
  const auto& scales = Record(time.OnTimeScaleChanged());
  // Ticks of 0.5 s at scales 1, 2 and 0 give deltas of 0.5, 1 and 0, together 1.5 s. The tick at
  // scale 0 is still reported; the one after Dispose is not.
  for (const float scale : {1, 2, 0}) {
    time.ChangeScale(scale);
    Tick(0.5f);
  }
  time.Dispose();
  Tick();
  EXPECT_THAT(ticks, ElementsAre(0.5f, 1, 0));
  EXPECT_THAT(scales, ElementsAre(1, 2, 0));
  EXPECT_EQ(lateTicks.size(), 3);
  EXPECT_EQ(time.Time(), 1.5f);
}

TEST_F(FlowTest, TheTimerReportsEachWholeSecondAndRunsOnBelowZero) {
  BattleTimer timer(2);
  const auto& elapsed = Record(timer.OnSecondsUpdate().Select(&Times::ElapsedSeconds));
  // The sums are 0.5, 1, 1.75, 2.25 and 3.25 s, so the whole seconds 1, 2 and 3 are reported in
  // the second, fourth and fifth step, the last beyond the limit of 2. Reset reports nothing.
  for (const float delta : {0.5f, 0.5f, 0.75f, 0.5f, 1.0f}) timer.UpdateLimitTime(delta);
  timer.Reset();
  EXPECT_THAT(elapsed, ElementsAre(1, 2, 3));
  EXPECT_EQ(timer.Times().ElapsedSeconds(), 0);
}

TEST_F(FlowTest, InvincibilitySavesTheBastionFromAllButABoss) {
  Bastion bastion{SampleQuest()};
  const auto& falls = Record(bastion.OnDamage().Select(&IBastion::DamageResult::IsDead));
  bastion.Damage(1);
  bastion.SetInvincible(true);
  // Invincible, the bastion reports no result for this damage at all, so the second entry in falls
  // comes from ForceDeath.
  bastion.Damage(5);
  bastion.ForceDeath();
  EXPECT_THAT(falls, ElementsAre(false, true));
  bastion.RecoverFull();
  EXPECT_EQ(bastion.HP().CurrentHP(), HP(3));
}

TEST_F(FlowTest, ASpawnOrderCompletesAtItsLimitAndNeverWithoutOne) {
  auto limited = Foe{.SpawnLimit = 2, .SpawnInterval = 2500}.Order();
  auto endless = Foe{.SpawnLimit = 0}.Order();
  // Before the first spawn the last one lies a full interval of 2500 ms in the past, so an
  // interval measured from it is over at 0 s.
  EXPECT_EQ(limited.LastSpawnedSeconds(), -2.5f);
  for (const float at : {0, 3}) {
    EXPECT_FALSE(limited.Completed() || endless.Completed());
    limited.Spawned(at);
    endless.Spawned(at);
  }
  EXPECT_TRUE(limited.Completed());
  EXPECT_EQ(limited.LastSpawnedSeconds(), 3);
}

TEST_F(FlowTest, AWaveCountsWhatLeavesAfterItsStart) {
  // An enemy that appears only under this condition counts neither towards the wave's target nor
  // towards the number of bosses, despite its limit of 5.
  const Foe extra{.IsBoss = true, .SpawnLimit = 5, .Condition = EnemySpawnCondition::SpecifiedEnemyAlive};
  WavePlan plan;
  plan.Add(1, {.IsBoss = true, .SpawnLimit = 2});
  plan.Add(1, extra);
  plan.AddFort(1, {});
  plan.Add(2, {.SpawnLimit = 0});
  // A fort alone makes no wave: wave 2 stays the last one, so the second NextWave below changes
  // nothing.
  plan.AddFort(3, {});
  WaveCollection waves({plan.Enemies, plan.Forts, units});
  const auto& progress = Record(waves.OnProgress());
  const auto& cleared = Record(waves.OnAchievedAll());
  EXPECT_EQ(EnemyCounter(waves).MaxCount(), 2);
  EXPECT_EQ(FortCounter(waves).MaxCount(), 1);
  EXPECT_EQ(waves.TotalBossCount(), 2);

  // This enemy dies before WaveStart and is not counted. Afterwards the target needs two enemies
  // and one fort, and the extra boss adds nothing, so one enemy is still due. Reaching the bastion
  // counts as leaving, too.
  AddEnemy().Kill();
  waves.CurrentWave().WaveStart(0);
  AddEnemy().Kill();
  AddEnemy(extra).Kill();
  AddFort().Kill();
  EXPECT_FALSE(waves.CurrentWave().IsAchieved());
  AddEnemy().ReachBastion();
  EXPECT_TRUE(waves.CurrentWave().IsAchieved());

  waves.NextWave(7);
  waves.NextWave(9);
  EXPECT_EQ(progress.size(), 1);
  EXPECT_EQ(waves.CurrentWave().WaveStartTime(), 7);
  EXPECT_FALSE(waves.CurrentWave().IsAchieved()) << "a target of 0 still waits for one removal";
  AddEnemy().Kill();
  EXPECT_EQ(cleared.size(), 1);
}

/// One wave of one enemy.
class JudgementTest : public BattleFixture {
 protected:
  JudgementTest() {
    // Verdicts are given in play mode only, and kills count only once the wave has started.
    mode.ChangeMode(InGameMode::Play);
    waves.CurrentWave().WaveStart(0);
  }

  static WavePlan OneWave() {
    WavePlan plan;
    plan.Add(1, {});
    return plan;
  }

  // The order of the members matters: waves is built from plan, the conditions from waves and
  // bastion, and judgement from the addresses of the conditions. The recording comes last because
  // it subscribes to judgement.
  WavePlan plan = OneWave();
  WaveCollection waves{{plan.Enemies, plan.Forts, units}};
  Bastion bastion{SampleQuest()};
  InGameModeStatus mode;
  VictoryConditionClearAllWave cleared{waves};
  DefeatConditionBastionFall fallen{bastion};
  Debugger::VictoryConditionDebugButton win;
  Debugger::DefeatConditionDebugButton lose;
  Judgement judgement{{&cleared, &win}, {&fallen, &lose}, mode, loop};
  const std::vector<char>& verdicts =
      Record(judgement.OnVictory().Select([] { return 'V'; }).Merge(judgement.OnDefeat().Select([] { return 'D'; })));
};

TEST_F(JudgementTest, ADefeatBeatsAVictoryOfTheSameMomentWhichAContinueThenGrants) {
  AddEnemy().Kill();
  bastion.ForceDeath();
  Tick(0.1f, 5);
  EXPECT_THAT(verdicts, ElementsAre('D'));
  // The wave is still cleared, so with the defeat withdrawn the victory follows at once, without a
  // tick.
  judgement.Continue();
  EXPECT_THAT(verdicts, ElementsAre('D', 'V'));
  AddEnemy().Kill();
  Tick(0.1f, 5);
  EXPECT_EQ(verdicts.size(), 2);
}

TEST_F(JudgementTest, ASettledVictoryWaitsForPlayAndStands) {
  mode.ChangeMode(InGameMode::Pause);
  win.OnClick();
  Tick(0.1f, 5);
  // The victory has settled in the ticks before, though the pause holds back its report. This
  // defeat comes too late to replace it.
  lose.OnClick();
  Tick(0.1f, 5);
  EXPECT_TRUE(verdicts.empty());
  mode.ChangeMode(InGameMode::Play);
  Tick();
  EXPECT_THAT(verdicts, ElementsAre('V'));
}

TEST_F(JudgementTest, AContinuedBattleCanBeLostAgain) {
  for (int life = 0; life < 2; ++life) {
    bastion.Damage(3);
    // Unlike a cleared wave, a click leaves no lasting state, so Continue has no victory to grant
    // afterwards.
    win.OnClick();
    bastion.Damage(1);
    Tick(0.1f, 5);
    // Full HP before Continue lets the next 3 damage count as a new fall.
    bastion.RecoverFull();
    judgement.Continue();
  }
  EXPECT_THAT(verdicts, ElementsAre('D', 'D'));
}

TEST_F(JudgementTest, OnlyCountableBossesDecideABossQuest) {
  WavePlan bosses;
  bosses.Add(1, {.IsBoss = true, .SpawnLimit = 2});
  const VictoryConditionDefeatAllBoss condition(WaveCollection({bosses.Enemies, bosses.Forts, units}), units);
  const auto& victories = Record(condition.OnVictory());
  AddEnemy({.IsBoss = true}).Kill();
  // Neither a boss without a spawn limit nor an ordinary enemy counts towards the two planned
  // bosses, so one is still missing.
  AddEnemy({.IsBoss = true, .SpawnLimit = 0}).Kill();
  AddEnemy().Kill();
  EXPECT_FALSE(condition.ManualCheck());
  AddEnemy({.IsBoss = true}).Kill();
  EXPECT_EQ(victories.size(), 1);
}

}  // namespace
}  // namespace Vorlan::Testing
