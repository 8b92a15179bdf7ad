#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Json.h"
#include "Data/Api/Response/MasterResponses.h"
#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Data/DataStore/Master/UnitTables.h"

namespace Vorlan::Debug::DataImporter {

/// Stands where the player's data would be imported from hand-made rows; there are none yet, so it changes nothing.
class DebugUserDataImporter {
 public:
  void Import() {}
};

/// Builds master data in memory, in the shape of the server's master answer, for tools that run without a server.
class DebugMasterDataImporter {
 public:
  /// Hand-written rows under each table's own name. A table has no list here until one is set.
  class DebugMasterResponseData {
   public:
    /// Sets the rows of the table `Table`, replacing any list that it had here.
    template <class Table, class Row = typename Table::Data>
    void SetRows(const std::vector<Row>& rows) {
      data_.insert_or_assign(std::string(Table().GetTableName()), Json::Parse<Json::Value>(Json::Write(rows)));
    }

    /// The list of `Table`, if one was set.
    template <class Table, class Row = typename Table::Data>
    [[nodiscard]] std::optional<std::vector<Row>> Rows() const {
      const auto found = data_.find(Table().GetTableName());
      if (found == data_.end()) return std::nullopt;
      return Json::Parse<std::vector<Row>>(Json::Write(found->second));
    }

    /// Replaces the table's rows with the list held under its name; a table that has none here ends up empty.
    void ImportInto(Data::DataStore::Master::IMasterTable& table) const;

    [[nodiscard]] const Data::Api::Response::MasterResponseData& Tables() const { return data_; }

    // Rows with placeholder texts, for the fields that a tool rarely cares about. None is added to any list.
    [[nodiscard]] static Data::DataStore::Master::UnitRow CreateUnit(std::int64_t unitId, std::int64_t resourceId, int attribute,
                                                                     int attackPowerType, int classId, int unitGroupId,
                                                                     int attackVfxId1, int attackVfxId2, int seriesId);
    [[nodiscard]] static Data::DataStore::Master::UnitEnemyRow CreateUnitEnemy(std::int64_t unitEnemyId, std::int64_t resourceId,
                                                                               int unitGroupId, int attackActionType,
                                                                               int attackPowerType, int moveType,
                                                                               int attackVfxId);
    /// A quest that can be played, skipped and run automatically, with every setting at its first row.
    [[nodiscard]] static Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Main> CreateMainQuest(
        int id, int chapterId, int questId, int questStageGroupId, std::string mapResource, int bonusAttack, int bonusHp,
        int life);
    /// Item slots 1 to 4 take the item and the three after it, each for the same amount.
    [[nodiscard]] static Data::DataStore::Master::UnitClassLevelCostRow CreateUnitClassLevelCostSetting(int classId,
                                                                                                        int classLevel,
                                                                                                        std::int64_t itemId,
                                                                                                        int amount, int coin);
    [[nodiscard]] static Data::DataStore::Master::QuestEnemySkillRow CreateQuestEnemySkill(
        Data::DataStore::Master::QuestEnemySkillRow row);
    [[nodiscard]] static Data::DataStore::Master::ItemInformationRow CreateItemInformation(
        Data::DataStore::Master::ItemInformationRow row);
    [[nodiscard]] static Data::DataStore::Master::StaminaRecoveryItemRow CreateStaminaRecoveryItem(std::int64_t itemId,
                                                                                                   int recoveryAmount,
                                                                                                   int priority);
    [[nodiscard]] static Data::DataStore::Master::GachaTicketRow CreateGachaTicket(int gachaTicketId, int priority);
    [[nodiscard]] static Data::DataStore::Master::SeriesRow CreateSeries(int seriesId);

   private:
    Data::Api::Response::MasterResponseData data_;
  };
};

}  // namespace Vorlan::Debug::DataImporter
