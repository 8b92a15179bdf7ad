/*
 * Turns hand-written decks, enemies and quests into the forms that a battle's set-up consumes. The
 * order tables are built by importing the rows through the debug importer's response, and the
 * quest, its stage groups, the enemies and the waves are all derived from those tables. The
 * installer runs last in the set-up and replaces the record's bindings, but only for a part that
 * is present and whose Use says so.
 */
#include "Debug/InGame/Settings/InGameSettings.h"

#include "Core/Log.h"
#include "Data/Translation/Quest/QuestEnemy.h"
#include "Domain/InGame/Model/Deck/Deck.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"

namespace Vorlan::Debug::InGame::Settings {

std::vector<std::shared_ptr<const Domain::Unit::Model::IOutGameDeckUnit>> CustomDeck::Units() const {
  std::vector<std::shared_ptr<const Domain::Unit::Model::IOutGameDeckUnit>> units;
  units.reserve(allyMasters.size());
  for (const AllyMaster& master : allyMasters) units.push_back(Domain::Unit::Model::MockOutGameDeckUnitCreator::Create(master));
  return units;
}

std::vector<Domain::Unit::Model::OutGameDeckSlot> CustomDeck::Slots() const {
  std::vector<Domain::Unit::Model::OutGameDeckSlot> slots;
  // Units builds a fresh list on each call, so its pointers can be moved into the slots.
  for (auto& unit : Units()) slots.push_back({std::move(unit), {}});
  return slots;
}

namespace {

// Fills a table from plain rows by way of an import response, so that hand-written rows take the
// importer's own path into the table.
template <class Table, class Row>
Table Imported(const std::vector<Row>& rows) {
  DebugMasterResponseData response;
  response.SetRows<Table>(rows);
  Table table;
  response.ImportInto(table);
  return table;
}

}  // namespace

Data::DataStore::Master::UnitEnemies CustomEnemyOrders::UnitEnemies() const {
  return Imported<Data::DataStore::Master::UnitEnemies>(unitEnemies);
}

Data::DataStore::Master::MainQuests CustomEnemyOrders::MainQuests() const {
  return Imported<Data::DataStore::Master::MainQuests>(mainQuests);
}

Data::DataStore::Master::MainQuestStageGroups CustomEnemyOrders::MainQuestStageGroups() const {
  return Imported<Data::DataStore::Master::MainQuestStageGroups>(mainQuestStageGroups);
}

std::shared_ptr<const Data::DataStore::Master::QuestRow> CustomEnemyOrders::Quest() const {
  // The check must come before front, which is undefined on an empty vector. The methods that ask
  // for the quest rely on it as well.
  if (mainQuests.empty()) Fail("The custom enemy orders name no main quest.");
  // The result is a copy of the row, so it does not depend on the orders staying alive.
  return std::make_shared<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Main>>(mainQuests.front());
}

Domain::SceneDTO::ToInGameDTO::Rows<Domain::Master::Model::IQuestStageGroup> CustomEnemyOrders::StageGroups() const {
  // Only the rows of the first quest's group are taken; rows written for other groups are left
  // out.
  const int group = Quest()->QuestStageGroupId;
  Domain::SceneDTO::ToInGameDTO::Rows<Domain::Master::Model::IQuestStageGroup> rows;
  for (const auto& row : MainQuestStageGroups().GetList(group)) rows.push_back(row);
  return rows;
}

CustomEnemyRepository::CustomEnemyRepository(const CustomEnemyOrders& orders,
                                             const Data::DataStore::Master::QuestEnemyDescriptions& descriptions) {
  const auto units = orders.UnitEnemies();
  // One enemy is added per stage row, in the order of the rows, so an enemy named by two rows is
  // translated twice, each time with its own row.
  for (const auto& row : orders.MainQuestStageGroups().GetList(orders.Quest()->QuestStageGroupId)) {
    const auto unit = units.GetData(std::int64_t{row->UnitEnemyId});
    // A stage row must name an enemy among the described ones, since the translation needs both
    // rows.
    if (!unit) Fail("The custom enemy orders name the enemy {}, which they do not describe.", row->UnitEnemyId);
    enemies_.push_back(Data::Translation::QuestEnemy::TranslateEnemy(*unit, *row, descriptions));
  }
}

namespace {

// Takes the hand-over by value, so the caller's stays as it was. Everything but the quest and its
// stage groups, the deck for instance, passes through unchanged.
Domain::SceneDTO::ToInGameDTO WithCustomQuest(Domain::SceneDTO::ToInGameDTO handOver, const CustomEnemyOrders& orders) {
  handOver.Quest = orders.Quest();
  handOver.QuestStageGroups = orders.StageGroups();
  return handOver;
}

}  // namespace

CustomEnemySpawnOrderRepository::CustomEnemySpawnOrderRepository(const Domain::SceneDTO::ToInGameDTO& handOver,
                                                                 const CustomEnemyOrders& orders,
                                                                 const Data::InGame::Repository::IEnemyRepository& kinds)
    : EnemySpawnOrderRepository(WithCustomQuest(handOver, orders), orders.UnitEnemies(), kinds) {}

std::vector<Domain::Unit::Model::OutGameDeckSlot> InGameSettings::DeckSlots(
    const Domain::Unit::Model::IOutGameDeck* recordDeck) const {
  if (const CustomDeck* deck = Deck(); deck && deck->Use()) return deck->Slots();
  // Without a record deck the result is an empty list, not a failure.
  return recordDeck ? recordDeck->DeckSlots() : std::vector<Domain::Unit::Model::OutGameDeckSlot>();
}

VORLAN_COMPONENT(InGameSettingsInstaller);

void InGameSettingsInstaller::InstallBindings(Container& container) {
  container.BindValue(settings);
  if (const CustomDeck* deck = settings.Deck(); deck && deck->Use()) {
    // The set-up's own installer has already bound the deck, so that binding is removed before the
    // new one takes its place.
    container.Unbind<Domain::InGame::Model::IDeck>();
    container.Bind<Domain::InGame::Model::Deck, Domain::InGame::Model::IDeck>(deck->Slots());
  }
  if (const CustomEnemyOrders* orders = settings.EnemyOrders(); orders && orders->Use()) {
    namespace Repository = Data::InGame::Repository;
    // Both repositories are swapped together: the spawn orders are built from the enemy
    // repository, so custom waves over the record's enemies would not match.
    container.Unbind<Repository::IEnemyRepository>();
    container.Unbind<Repository::IEnemySpawnOrderRepository>();
    // Both custom repositories take the orders in their constructors, so the orders are bound as
    // well.
    container.BindValue(*orders);
    container.Bind<CustomEnemyRepository, Repository::IEnemyRepository>();
    container.Bind<CustomEnemySpawnOrderRepository, Repository::IEnemySpawnOrderRepository>();
  }
}

}  // namespace Vorlan::Debug::InGame::Settings
