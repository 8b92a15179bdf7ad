#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "App/Context/Context.h"
#include "Core/Json/Json.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Data/InGame/Repository/EnemyRepositories.h"
#include "Debug/DataImporter/DebugDataImporters.h"
#include "Domain/Unit/Model/MockOutGameDeck.h"

namespace Vorlan::Debug::InGame::Settings {

using DebugMasterResponseData = DataImporter::DebugMasterDataImporter::DebugMasterResponseData;

/// A deck described unit by unit, for starting a battle scene without a player's team.
struct CustomDeck {
  using AllyMaster = Domain::Unit::Model::MockOutGameDeckUnitCreator::Values;

  bool use = false;
  std::vector<AllyMaster> allyMasters = std::vector<AllyMaster>(10);

  /// The described units, with placeholder profiles and skills.
  [[nodiscard]] std::vector<std::shared_ptr<const Domain::Unit::Model::IOutGameDeckUnit>> Units() const;
  /// Each unit in a slot of its own, without gadgets.
  [[nodiscard]] std::vector<Domain::Unit::Model::OutGameDeckSlot> Slots() const;
  /// The custom deck is switched off: a battle always takes the deck of the record that started it.
  [[nodiscard]] bool Use() const { return false; }
};

/// Enemies and a quest written by hand, for trying a wave plan without the server's master data.
struct CustomEnemyOrders {
  bool use = false;
  std::vector<Data::DataStore::Master::UnitEnemyRow> unitEnemies;
  std::vector<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Main>> mainQuests;
  std::vector<Data::DataStore::Master::QuestStageGroupRow> mainQuestStageGroups;

  /// Each gives a fresh table that holds only the rows above.
  [[nodiscard]] Data::DataStore::Master::UnitEnemies UnitEnemies() const;
  [[nodiscard]] Data::DataStore::Master::MainQuests MainQuests() const;
  [[nodiscard]] Data::DataStore::Master::MainQuestStageGroups MainQuestStageGroups() const;
  /// The custom orders are switched off: a battle always takes the waves of its own quest.
  [[nodiscard]] bool Use() const { return false; }

  /// The first main quest above, which the orders stand for. It fails when there is none.
  [[nodiscard]] std::shared_ptr<const Data::DataStore::Master::QuestRow> Quest() const;
  /// The stage rows of that quest, in table order.
  [[nodiscard]] Domain::SceneDTO::ToInGameDTO::Rows<Domain::Master::Model::IQuestStageGroup> StageGroups() const;
};

/// The enemies of the custom orders' quest, in place of those of the quest that the record names.
class CustomEnemyRepository final : public Data::InGame::Repository::EnemyRepository {
 public:
  CustomEnemyRepository(const CustomEnemyOrders& orders, const Data::DataStore::Master::QuestEnemyDescriptions& descriptions);
};

/// The waves of the custom orders' quest, in place of those of the quest that the record names.
class CustomEnemySpawnOrderRepository final : public Data::InGame::Repository::EnemySpawnOrderRepository {
 public:
  CustomEnemySpawnOrderRepository(const Domain::SceneDTO::ToInGameDTO& handOver, const CustomEnemyOrders& orders,
                                  const Data::InGame::Repository::IEnemyRepository& kinds);
};

/// The development settings of the battle's set-up.
struct InGameSettings {
  std::optional<CustomDeck> customDeck;
  std::optional<CustomEnemyOrders> customEnemyOrders;

  [[nodiscard]] const CustomDeck* Deck() const { return customDeck ? &*customDeck : nullptr; }
  [[nodiscard]] const CustomEnemyOrders* EnemyOrders() const { return customEnemyOrders ? &*customEnemyOrders : nullptr; }

  /// The deck that a battle takes: the custom one only where it is present and in use, otherwise the record's.
  [[nodiscard]] std::vector<Domain::Unit::Model::OutGameDeckSlot> DeckSlots(
      const Domain::Unit::Model::IOutGameDeck* recordDeck) const;
};

/// Added by a development session to the battle's set-up, after the set-up's own installer: it offers the development settings
/// and puts the custom deck and enemy orders in place of the record's where they are in use.
class InGameSettingsInstaller final : public App::Context::Installer {
 public:
  void InstallBindings(Container& container) override;

  InGameSettings settings;
};

}  // namespace Vorlan::Debug::InGame::Settings
