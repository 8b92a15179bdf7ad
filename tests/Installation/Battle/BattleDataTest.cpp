/*
 * Fills the master tables with a few rows, builds the battle data for main quest 1-1 from them and
 * checks what the repositories hand out: waves, skills, gadgets, unisons and continues.
 * SetUpBattle makes a new child container on each call, so rows changed for a test reach the
 * battle through another set-up. The continue limits are the exception, as they follow the rows
 * while the battle lives. The last test breaks the rows one table after another and checks the
 * message of the failed set-up.
 */
#include "Data/DataStore/Master/GadgetTables.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/Master/SkillTables.h"
#include "Data/InGame/Repository/EnemyRepositories.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Installation/Installer/InGameSetup/BattleDataInstaller.h"
#include "Support/Logs/Failures.h"
#include "Support/Server/MenuDataFixture.h"

namespace Vorlan::Testing {

namespace {

using namespace Data::DataStore::Master;
using namespace Data::InGame::Repository;
using Battle::InDeckIndex;
using Domain::SceneDTO::ToInGameDTO;

class BattleData : public MenuDataFixture {
 protected:
  BattleData() {
    AllowErrorLog("lacks its missions");
    Rows<UnitEnemies>(
        R"([{"UnitEnemyId":7,"Name":"犬","NickName":"黒い","AttackVfxId":1},{"UnitEnemyId":8,"Name":"塔","FormName":"改"}])");
    Rows<AttackVfxs>(R"([{"AttackVfxId":1,"AttackVfxName":"bite"}])");
    Rows<QuestContinueSettings>(R"([{"QuestContinueSettingId":1,"DiamondContinueCount":1}])");
    Rows<MainQuests>(R"([{"ChapterId":1,"QuestId":1,"ClearType":1,"QuestContinueSettingId":1}])");
    Rows<MainQuestEnemySkills>(R"([{"EnemySkillId":3,"Name":"遠吠え","EnemySkillEffectGroupId":1,"TargetType":1}])");
    Rows<MainQuestEnemySkillEffectGroups>(R"([{"EnemySkillEffectGroupId":1,"EffectId":10001,"Value":300}])");
    // Waves 1 and 3 hold enemies and wave 5 a fort. The row of wave 6 has IsFort 2, which makes it
    // neither, and waves 2 and 4 have no row at all.
    Rows<MainQuestStageGroups>(
        R"([{"OrderId":1,"Wave":1,"UnitEnemyId":7,"Speed":5000,"SpawnInterval":1500,"EnemySkillId2":3},{"OrderId":2,"Wave":3,"UnitEnemyId":7},
        {"OrderId":3,"Wave":5,"UnitEnemyId":8,"IsFort":1},{"OrderId":4,"Wave":6,"UnitEnemyId":8,"IsFort":2}])");
  }

  /// Main quest 1-1 with the first team.
  Container& SetUpBattle() {
    // Replaces the battle of an earlier call, so references resolved from that one should not be
    // used afterwards.
    battle_ = container_->CreateChild();
    battle_->BindValue(ToInGameDTO{Get<Domain::Quest::UseCase::IQuestService>().GetQuest(QuestType::Main, 1, 1)->Battle,
                                   Get<Domain::Team::UseCase::ITeamService>().RequestGetTeams()->FindCurrentTeam()});
    Installation::Installer::InstallBattleData(*battle_);
    Installation::Installer::BuildBattleData(*battle_);
    return *battle_;
  }

  std::shared_ptr<Container> battle_;
};

TEST_F(BattleData, StageRowsBecomeWavesWithTheirSkillsAndEffects) {
  Container& battle = SetUpBattle();
  const auto& waves = battle.Resolve<IEnemySpawnOrderRepository>();
  // Just the enemy waves count here: the fort in wave 5 does not raise the maximum.
  EXPECT_EQ(waves.MaxWave(), 3);
  EXPECT_TRUE(waves.GetEnemySpawnOrders(2).empty() && waves.GetFortSpawnOrders(6).empty());
  EXPECT_EQ(waves.GetFortSpawnOrders(5).at(0)->FortUnitName, "塔 改");

  const auto dog = waves.GetEnemySpawnOrders(1).at(0);
  // The nickname goes before the name, and raw numbers are scaled: speed 5000 becomes 0.5 and an
  // interval of 1500 becomes 1.5.
  EXPECT_EQ(std::tuple(dog->EnemyUnitName, dog->Speed.Value(), dog->SpawnInterval), std::tuple("黒い 犬", 0.5F, 1.5F));
  EXPECT_EQ(battle.Resolve<IVfxRepository>().GetAttack(dog->EnemyUnitId).EffectName, "bite");
  const auto skills = battle.Resolve<IPassiveSkillRepository>().Get(*dog);
  ASSERT_EQ(skills.size(), 1U);
  // Follows the chain from the stage row's skill 3 through effect group 1 to its value, where 300
  // is normalized to 0.03.
  EXPECT_FLOAT_EQ(skills[0].Effects.at(0).Value.Normalized(), 0.03F);
}

TEST_F(BattleData, AHeroGetsTheGadgetSkillsAndUnisonsThatAreMeantForIt) {
  // The type tag picks the repository. The battle is looked up at each call, so SetUpBattle has to
  // run first, and after a second set-up the same lambda counts in the new battle.
  const auto count = [this]<class Repository>(std::type_identity<Repository>) {
    return battle_->Resolve<Repository>().Get(battle_->Resolve<Battle::IDeck>().DeckUnits().at(0)->Index()).size();
  };
  SetUpBattle();
  EXPECT_EQ(count(For<IPassiveSkillRepository>), 2U);
  EXPECT_EQ(count(For<IGadgetSkillRepository>), 2U) << "the shield and its sub-skill, but not the bow of hero 2";
  EXPECT_EQ(count(For<IUnisonSkillRepository>), 0U);

  Rows<Unisons>(R"([{"UnisonId":7,"ConditionValue":1,"EffectId":10008,"Value":1000}])");
  SetUpBattle();
  EXPECT_EQ(count(For<IUnisonSkillRepository>), 1U);
}

TEST_F(BattleData, ContinuesAreCountedUpToTheirLimitUntilARetry) {
  auto& quest = SetUpBattle().Resolve<IQuestRepository>();
  // Both continues are asked for three times. The diamond count stops at 1, the limit in the
  // setting row, while the movie count goes on to 3.
  for (int i = 0; i < 3; ++i) {
    quest.ContinueAd({}, {});
    quest.ContinueDiamond({}, {});
  }
  EXPECT_EQ(std::pair(quest.MovieContinuedCount(), quest.DiamondContinuedCount()), std::pair(3, 1));

  server_.Result("Quest/Main/RetryBattle", "{}");
  quest.Retry({}, {});
  // The counts are cleared when the server's answer arrives, not when the retry is asked for, so
  // the limit still holds until Settle.
  EXPECT_FALSE(quest.CanContinueDiamond());
  Settle();
  EXPECT_TRUE(quest.CanContinueDiamond());

  // The limits are those of the setting as it stands.
  Rows<QuestContinueSettings>(R"([{"QuestContinueSettingId":1,"MovieContinueCount":2,"DiamondContinueAmount":50}])");
  // The new row leaves out DiamondContinueCount, which reads as 0.
  EXPECT_EQ(std::tuple(quest.MovieContinueableCount(), quest.DiamondContinueableCount(), quest.DiamondContinueCost()),
            std::tuple(2, 0, 50));
}

TEST_F(BattleData, AQuestThatCannotBePlayedSaysWhy) {
  const auto setUp = [this] { SetUpBattle(); };
  // The changes add up, so the order matters. The missing skill shows while the stage rows still
  // name it, and the later rows name none. The clear type comes last because it is reported even
  // though the waves are still missing.
  Rows<MainQuestEnemySkills>("[]");
  EXPECT_THAT(setUp, FailsWith("no enemy skill 3"));
  Rows<MainQuestStageGroups>(R"([{"Wave":1,"UnitEnemyId":99}])");
  EXPECT_THAT(setUp, FailsWith("敵ID:99"));
  Rows<MainQuestStageGroups>("[]");
  EXPECT_THAT(setUp, FailsWith("no waves"));
  Rows<MainQuests>(R"([{"ChapterId":1,"QuestId":1,"ClearType":9}])");
  EXPECT_THAT(setUp, FailsWith("存在しないクリアタイプです"));
}

}  // namespace

}  // namespace Vorlan::Testing
