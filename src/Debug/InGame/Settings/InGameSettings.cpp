#include "Debug/InGame/Settings/InGameSettings.h"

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
  for (auto& unit : Units()) slots.push_back({std::move(unit), {}});
  return slots;
}

namespace {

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

std::vector<Domain::Unit::Model::OutGameDeckSlot> InGameSettings::DeckSlots(
    const Domain::Unit::Model::IOutGameDeck* recordDeck) const {
  if (const CustomDeck* deck = Deck(); deck && deck->Use()) return deck->Slots();
  return recordDeck ? recordDeck->DeckSlots() : std::vector<Domain::Unit::Model::OutGameDeckSlot>();
}

VORLAN_COMPONENT(InGameSettingsInstaller);

void InGameSettingsInstaller::InstallBindings(Container& container) {
  container.BindValue(settings);
  if (const CustomDeck* deck = settings.Deck(); deck && deck->Use()) {
    container.Unbind<Domain::InGame::Model::IDeck>();
    container.Bind<Domain::InGame::Model::Deck, Domain::InGame::Model::IDeck>(deck->Slots());
  }
}

}  // namespace Vorlan::Debug::InGame::Settings
