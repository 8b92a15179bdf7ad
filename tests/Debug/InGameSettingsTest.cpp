/*
 * Checks how hand-written debug settings reach a battle, and where they are held back from it. The
 * installer tests bind a deck or a spawn order repository first, run InGameSettingsInstaller on
 * the same container, and then resolve both the earlier binding and the settings. The other tests
 * call the custom deck and the custom orders directly, to see their rows become slots, tables,
 * enemies and waves. The last one follows hand-written rows through a response into master tables.
 */
#include <gmock/gmock.h>

#include "Core/FrameLoop.h"
#include "Debug/InGame/Settings/InGameSettings.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"

namespace Vorlan::Testing {
namespace {

using namespace Debug::InGame::Settings;
using Data::DataStore::Master::UnitEnemyRow;

// Each unit gets one value of its own beside its id, a level for the first and a cost for the
// second, so a test can see that each value lands in the right slot.
CustomDeck TwoHeroDeck() {
  CustomDeck deck;
  deck.use = true;
  deck.allyMasters.assign(2, {});
  deck.allyMasters[0].UnitId = "901";
  deck.allyMasters[0].Level = 7;
  deck.allyMasters[1].UnitId = "902";
  deck.allyMasters[1].Cost = 12;
  return deck;
}

TEST(DevelopmentBattleSettings, ABattleTakesTheRecordsDeckEvenWhenTheCustomDeckIsSwitchedOn) {
  const Domain::Unit::Model::MockOutGameDeck record;
  const auto expected = record.DeckSlots();
  ASSERT_FALSE(expected.empty());

  InGameSettings withDeck;
  withDeck.customDeck = TwoHeroDeck();
  const InGameSettings none;
  for (const InGameSettings* settings : {static_cast<const InGameSettings*>(&withDeck), &none}) {
    const auto slots = settings->DeckSlots(&record);
    ASSERT_EQ(slots.size(), expected.size());
    for (std::size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].DeckUnit, expected[i].DeckUnit) << i;
  }
  // Without a record there are no slots at all: the custom deck does not step in for it.
  EXPECT_TRUE(withDeck.DeckSlots(nullptr).empty());
  // Deck() hands out the custom deck once it is switched on, yet its Use() answers false although
  // the field use is true. Settings left at their defaults give null instead.
  EXPECT_FALSE(withDeck.Deck()->Use());
  EXPECT_EQ(none.Deck(), nullptr);
  EXPECT_EQ(none.EnemyOrders(), nullptr);
}

TEST(DevelopmentBattleSettings, TheSetUpKeepsTheDeckThatItBoundAndOffersTheSettings) {
  namespace Battle = Domain::InGame::Model;
  const Domain::Unit::Model::MockOutGameDeck record;
  FrameLoop loop;
  Container container;
  container.BindInstance<FrameLoop>(loop);
  container.Bind<Battle::InGameTime, Battle::IInGameTime>(0.0F, 0.0F, 1.0F);
  // The deck is bound before the installer runs, so the test shows that the installer leaves an
  // earlier binding in place.
  container.Bind<Battle::Deck, Battle::IDeck>(record.DeckSlots());
  auto object = Engine::SceneObject::CreateDormant("InGameSettings");
  auto& installer = object->AddComponent<InGameSettingsInstaller>();
  // The settings must be filled in before InstallBindings, which is what offers them to the
  // container.
  installer.settings.customDeck = TwoHeroDeck();

  installer.InstallBindings(container);
  container.Start();
  // The resolved deck has as many slots as the record, while the two custom units are found
  // through the resolved settings.
  EXPECT_EQ(container.Resolve<Battle::IDeck>().DeckUnits().size(), record.DeckSlots().size());
  ASSERT_NE(container.Resolve<InGameSettings>().Deck(), nullptr);
  EXPECT_EQ(container.Resolve<InGameSettings>().Deck()->allyMasters.size(), 2U);
}

TEST(DevelopmentBattleSettings, ACustomDeckMakesOneGadgetFreeSlotPerDescribedUnit) {
  // A custom deck left at its defaults makes ten slots; giving allyMasters two entries brings that
  // down to two.
  EXPECT_EQ(CustomDeck().Slots().size(), 10U);

  const auto slots = TwoHeroDeck().Slots();
  ASSERT_EQ(slots.size(), 2U);
  EXPECT_EQ(slots[0].DeckUnit->TotalStatus().UnitId(), "901");
  EXPECT_EQ(slots[0].DeckUnit->TotalStatus().Level(), 7);
  EXPECT_EQ(slots[1].DeckUnit->TotalStatus().UnitId(), "902");
  EXPECT_EQ(slots[1].DeckUnit->TotalStatus().Cost(), 12);
  for (const auto& slot : slots) EXPECT_TRUE(slot.DeckGadgets.empty());
}

TEST(DevelopmentBattleSettings, CustomEnemyOrdersFillFreshTablesWithTheirOwnRowsOnly) {
  CustomEnemyOrders orders;
  orders.use = true;
  orders.unitEnemies = {UnitEnemyRow{.UnitEnemyId = 5, .Name = "Slime"}, UnitEnemyRow{.UnitEnemyId = 2, .Name = "Bat"}};
  orders.mainQuestStageGroups.resize(1);
  orders.mainQuestStageGroups[0].QuestStageGroupId = 3;
  orders.mainQuestStageGroups[0].Wave = 2;

  const auto enemies = orders.UnitEnemies();
  ASSERT_EQ(enemies.GetList().size(), 2U);
  EXPECT_EQ(enemies.GetList()[0]->Name, "Slime");
  // The list keeps the order in which the rows were written, 5 before 2, while GetData looks a row
  // up by its id: 2 finds Bat, the second row.
  ASSERT_NE(enemies.GetData(std::int64_t{2}), nullptr);
  EXPECT_EQ(enemies.GetData(std::int64_t{2})->Name, "Bat");
  const auto groups = orders.MainQuestStageGroups();
  ASSERT_EQ(groups.GetList().size(), 1U);
  EXPECT_EQ(groups.GetList()[0]->Wave, 2);
  EXPECT_TRUE(orders.MainQuests().GetList().empty());
  // Use() answers false here too, although use was set to true above.
  EXPECT_FALSE(orders.Use());
}

/// Two enemies in two waves of the first quest, and a second quest whose stage names an enemy that they do not describe.
CustomEnemyOrders TwoWaveOrders() {
  using Data::DataStore::Master::QuestStageGroupRow;
  CustomEnemyOrders orders;
  orders.use = true;
  orders.unitEnemies = {UnitEnemyRow{.UnitEnemyId = 5, .Name = "Slime"}, UnitEnemyRow{.UnitEnemyId = 2, .Name = "Bat"}};
  orders.mainQuests.resize(2);
  orders.mainQuests[0].QuestStageGroupId = 3;
  orders.mainQuests[1].QuestStageGroupId = 4;
  // The row of group 4 comes first on purpose of the tests: code that took stage rows by position,
  // and not by the group that the first quest names, would meet enemy 99, which has no row.
  for (const auto& [group, order, wave, enemy] : {std::tuple{4, 1, 1, 99}, std::tuple{3, 7, 1, 5}, std::tuple{3, 8, 2, 2}}) {
    QuestStageGroupRow& row = orders.mainQuestStageGroups.emplace_back();
    row.QuestStageGroupId = group;
    row.OrderId = order;
    row.Wave = wave;
    row.UnitEnemyId = enemy;
  }
  return orders;
}

TEST(DevelopmentBattleSettings, CustomOrdersMakeTheEnemiesAndWavesOfTheirFirstQuest) {
  const CustomEnemyOrders orders = TwoWaveOrders();
  const Data::DataStore::Master::QuestEnemyDescriptions descriptions;
  const CustomEnemyRepository enemies(orders, descriptions);
  ASSERT_EQ(enemies.Enemies().size(), 2U);
  ASSERT_NE(enemies.GetById("2"), nullptr);
  EXPECT_EQ(enemies.GetById("2")->Name, "Bat");

  const CustomEnemySpawnOrderRepository waves(Domain::SceneDTO::ToInGameDTO::AsTutorial(), orders, enemies);
  // The first quest names group 3, whose rows put enemy 5 in wave 1 as order 7 and enemy 2 in wave
  // 2 as order 8. The row of group 4 adds nothing to wave 1, which therefore holds one order.
  EXPECT_EQ(waves.MaxWave(), 2);
  ASSERT_EQ(waves.GetEnemySpawnOrders(1).size(), 1U);
  EXPECT_EQ(waves.GetEnemySpawnOrders(1)[0]->EnemyOrderId.Value(), "7");
  // Only the end of the name is checked, so text may stand before it.
  EXPECT_THAT(waves.GetEnemySpawnOrders(2)[0]->EnemyUnitName, testing::EndsWith("Bat"));

  CustomEnemyOrders noQuest = orders;
  noQuest.mainQuests.clear();
  // With no quest there is no first one to take a group from, and the constructor throws.
  EXPECT_THROW(CustomEnemyRepository(noQuest, descriptions), Failure);
  CustomEnemyOrders unknownEnemy = orders;
  // After the swap the first quest names group 4, whose one row asks for the undescribed enemy 99.
  std::swap(unknownEnemy.mainQuests[0], unknownEnemy.mainQuests[1]);
  EXPECT_THROW(CustomEnemyRepository(unknownEnemy, descriptions), Failure);
}

TEST(DevelopmentBattleSettings, ABattleTakesItsOwnQuestsWavesEvenWhenTheCustomOrdersAreSwitchedOn) {
  using namespace Data::InGame::Repository;
  FrameLoop loop;
  Container container;
  container.Bind<TutorialEnemySpawnOrderRepository, IEnemySpawnOrderRepository>();
  auto object = Engine::SceneObject::CreateDormant("InGameSettings");
  auto& installer = object->AddComponent<InGameSettingsInstaller>();
  installer.settings.customEnemyOrders = TwoWaveOrders();

  installer.InstallBindings(container);
  container.Start();
  // The cast succeeds only if the interface still resolves to the tutorial repository that was
  // bound before the installer ran.
  EXPECT_NE(dynamic_cast<const TutorialEnemySpawnOrderRepository*>(&container.Resolve<IEnemySpawnOrderRepository>()), nullptr);
  ASSERT_NE(container.Resolve<InGameSettings>().EnemyOrders(), nullptr);
  EXPECT_FALSE(container.Resolve<InGameSettings>().EnemyOrders()->Use());
}

TEST(DevelopmentBattleSettings, HandWrittenRowsReplaceWhatATableHeld) {
  DebugMasterResponseData response;
  response.SetRows<Data::DataStore::Master::UnitEnemies>({UnitEnemyRow{.UnitEnemyId = 1}, UnitEnemyRow{.UnitEnemyId = 4}});
  response.SetRows<Data::DataStore::Master::UnitEnemies>({UnitEnemyRow{.UnitEnemyId = 9}});
  // Both calls name the same table, so there is one entry, and the second set of rows takes the
  // place of the first.
  EXPECT_EQ(response.Tables().size(), 1U);
  EXPECT_TRUE(response.Tables().contains("UnitEnemies"));

  Data::DataStore::Master::UnitEnemies enemies;
  // The table starts with rows 3 and 6; finding 9 alone afterwards shows that the import replaces
  // rows and does not add to them.
  enemies.ImportJson(R"([{"UnitEnemyId":3},{"UnitEnemyId":6}])");
  response.ImportInto(enemies);
  ASSERT_EQ(enemies.GetList().size(), 1U);
  EXPECT_EQ(enemies.GetList()[0]->UnitEnemyId, 9);

  // A table that the response says nothing of is emptied, as a server's answer of no rows would leave it.
  Data::DataStore::Master::MainQuests quests;
  quests.ImportJson(R"([{"ChapterId":1,"QuestId":1}])");
  ASSERT_EQ(quests.GetList().size(), 1U);
  response.ImportInto(quests);
  EXPECT_TRUE(quests.GetList().empty());
}

}  // namespace
}  // namespace Vorlan::Testing
