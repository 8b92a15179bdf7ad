/*
 * Binds the inputs of a battle by hand, installs the battle model over them and checks that it
 * reaches the right verdict or refuses a bad quest. The waves have to be planned before Start,
 * which sets the clear type, installs the model, switches to play and records the verdicts. Tests
 * then let the time run out or remove an enemy, and step a few frames so that the verdict can come
 * through.
 */
#include <gmock/gmock.h>

#include "Core/FrameLoop.h"
#include "Core/Random.h"
#include "Domain/InGame/Model/Assembly/AllyUnitFactory.h"
#include "Domain/InGame/Model/Assembly/EnemyUnitFactory.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/User/Model/UserPreferences.h"
#include "Engine/Storage/Preferences.h"
#include "Installation/Installer/InGame/BattleModelInstaller.h"
#include "Support/Battle/BattleSamples.h"
#include "Support/Logs/Failures.h"

namespace Vorlan::Testing {
namespace {

using ::testing::ElementsAre;

class BattleModelInstallerTest : public ::testing::Test {
 protected:
  BattleModelInstallerTest() {
    routes.Set({MakeRoute(0, {{0, 0}, {5, 0}})});
    battle.BindInstance<SampleQuest, IQuest>(quest);
    battle.BindInstance<UnitDirectionsList, IUnitDirectionsList>(routes);
    battle.BindInstance<IEnemySpawnOrderCollection>(plan.Enemies);
    battle.BindInstance<IFortSpawnOrderCollection>(plan.Forts);
    battle.BindInstance<FrameLoop>(loop);
    battle.Bind<InGameTime, IInGameTime>(0.0f, 0.0f, 1.0f);
    battle.Bind<SeededRandom, IRandom>(std::uint64_t{1});
    battle.Bind<Deck, IDeck>(std::vector{Hero{}.Slot()});
    battle.Bind<NamedVfx, IVfxCollection>();
    // One skill book stands in for all six skill collections.
    battle.BindInstance<SkillBook, ISpecialSkillOrderCollection, IActiveSkillOrderCollection, IPassiveSkillOrderCollection,
                        IClassSkillOrderCollection, IGadgetSkillOrderCollection, IUnisonSkillOrderCollection>(skills);
    battle.Bind<Engine::Preferences>();
    battle.Bind<Domain::User::Model::UserPreferences>();
    battle.Bind<Domain::User::Model::UserTutorials>();
    battle.Bind<Domain::Tutorial::Model::TutorialFlags, Domain::Tutorial::Model::IReadTutorialFlags>();
  }

  void Start(QuestClearType clearType) {
    // Set before the installation, which rejects a quest whose clear type it does not know.
    quest.Clear = clearType;
    Installation::Installer::InstallBattleModel(battle,
                                                {std::make_shared<AllyAnythingState>(0, Position(), UnitAttribute::None, "A")});
    battle.Start();
    battle.Resolve<IInGameModeStatus>().ChangeMode(InGameMode::Play);
    // Subscribing comes after the switch to play, so the list holds verdicts reached from then on.
    battle.Resolve<IJudgement>().OnVictory().Subscribe(lifetime, [this] { verdicts.emplace_back("victory"); });
    battle.Resolve<IJudgement>().OnDefeat().Subscribe(lifetime, [this] { verdicts.emplace_back("defeat"); });
  }

  void RunOutOfTime() {
    // Hands the clock 60 in a single update instead of stepping through it. The frames that follow
    // give the judgement time to report.
    battle.Resolve<IBattleTimeUpdater>().UpdateLimitTime(60);
    loop.StepFrames(3);
  }

  FrameLoop loop;
  SampleQuest quest;
  UnitDirectionsList routes;
  WavePlan plan;
  SkillBook skills;
  // Declared after the members bound into it as instances, so it is destroyed before them.
  Container battle;
  std::vector<std::string> verdicts;
  // Destroyed first as the last member, while the verdicts that its subscriptions write to still
  // exist.
  Lifetime lifetime;
};

TEST_F(BattleModelInstallerTest, TheTimeLimitWinsAHoldOutQuest) {
  // A quest without waves fails the set-up, so one is planned although the time limit decides this
  // battle.
  plan.Add(1, {});
  Start(QuestClearType::TimeUp);
  RunOutOfTime();
  EXPECT_THAT(verdicts, ElementsAre("victory"));
}

TEST_F(BattleModelInstallerTest, TheTimeLimitLosesAnyOtherQuest) {
  plan.Add(1, {});
  Start(QuestClearType::ClearAllWave);
  RunOutOfTime();
  EXPECT_THAT(verdicts, ElementsAre("defeat"));
}

TEST_F(BattleModelInstallerTest, TheBoundModelMakesUnitsAndJudgesThem) {
  // The same foe fills the plan and later makes the order for the factory, so the unit created
  // matches the boss that was planned.
  const Foe boss{.IsBoss = true};
  plan.Add(1, boss);
  Start(QuestClearType::DefeatAllBoss);
  battle.Verify();
  const auto order = battle.Resolve<AllySpawnOrderFactory>().Create(InDeckIndex(0), PositionId(0));
  battle.Resolve<IAllyUnitAdditive>().AddAlly(*battle.Resolve<AllyUnitFactory>().Create(order).Unit);
  auto& enemy = *battle.Resolve<EnemyUnitFactory>().Create(0, boss.Order(), routes.Get(0).Point(0)).Unit;
  battle.Resolve<IEnemyUnitAdditive>().AddEnemy(enemy);
  // Taking away the one boss of the quest is what brings the victory.
  battle.Resolve<IEnemyUnitAdditive>().RemoveEnemy(enemy);
  loop.StepFrames(3);
  EXPECT_THAT(verdicts, ElementsAre("victory"));
}

TEST_F(BattleModelInstallerTest, AnUnknownClearTypeFailsTheSetup) {
  // No wave is planned here either, yet the message is about the clear type, so that is checked
  // before the waves.
  EXPECT_THAT([&] { Start(QuestClearType{7}); },
              FailsWith("存在しないクリアタイプです. QuestType:Main, QuestId:11, ChapterId:1"));
}

TEST_F(BattleModelInstallerTest, AQuestWithoutWavesFailsTheSetup) {
  EXPECT_THAT([&] { Start(QuestClearType::TimeUp); }, FailsWith("no waves"));
}

}  // namespace
}  // namespace Vorlan::Testing
