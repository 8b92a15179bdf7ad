#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Log.h"
#include "Data/Api/Response/MasterResponses.h"
#include "Data/DataStore/Master/GadgetTables.h"
#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/DataStore/Master/QuestRows.h"
#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/SkillTables.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Data/DataStore/Master/UnitTables.h"

namespace Vorlan::Debug::DataImporter {

/// A row whose leading fields, in the order that the row lists them, take the values given; the others keep their defaults. A
/// value that its field cannot take, or more values than fields, fails.
template <class Row, class... Values>
[[nodiscard]] Row RowOf(Values... values) {
  Row row;
  const std::tuple<Values...> given(std::move(values)...);
  std::size_t position = 0;
  const auto take = [&](auto& field) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      const auto one = [&]<std::size_t Index>(std::integral_constant<std::size_t, Index>) {
        using Value = std::tuple_element_t<Index, std::tuple<Values...>>;
        if (Index != position) return;
        using Field = std::remove_cvref_t<decltype(field)>;
        // A number would go into a text as a character.
        if constexpr (std::is_assignable_v<Field&, const Value&> && (std::is_arithmetic_v<Field> || !std::is_arithmetic_v<Value>))
          field = std::get<Index>(given);
        else
          Fail("Value {} does not fit its field of the row.", Index + 1);
      };
      (one(std::integral_constant<std::size_t, I>()), ...);
    }(std::index_sequence_for<Values...>());
    ++position;
  };
  auto visitor = [&](std::string_view, auto&... fields) { (take(fields), ...); };
  row.VisitFields(visitor);
  if (position < sizeof...(Values)) Fail("The row has {} fields, not {}.", position, sizeof...(Values));
  return row;
}

/// Makes rows of one table from their values, for the factories below.
template <class Row>
struct RowMaker {
  template <class... Values>
  [[nodiscard]] Row operator()(Values... values) const {
    return RowOf<Row>(std::move(values)...);
  }
};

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

    /// The long forms: every value of the row, in the row's order.
    template <class... Values>
      requires(sizeof...(Values) > 9)
    [[nodiscard]] static Data::DataStore::Master::UnitRow CreateUnit(Values... values) {
      return RowOf<Data::DataStore::Master::UnitRow>(std::move(values)...);
    }
    template <class... Values>
      requires(sizeof...(Values) > 7)
    [[nodiscard]] static Data::DataStore::Master::UnitEnemyRow CreateUnitEnemy(Values... values) {
      return RowOf<Data::DataStore::Master::UnitEnemyRow>(std::move(values)...);
    }
    template <class... Values>
      requires(sizeof...(Values) > 8)
    [[nodiscard]] static Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Main> CreateMainQuest(
        Values... values) {
      return RowOf<Data::DataStore::Master::QuestRowOf<Domain::Master::Model::QuestType::Main>>(std::move(values)...);
    }
    /// Class, class level, four items each with its amount, and the coins.
    [[nodiscard]] static Data::DataStore::Master::UnitClassLevelCostRow CreateUnitClassLevelCostSetting(
        int classId, int classLevel, std::int64_t itemId1, int amount1, std::int64_t itemId2, int amount2, std::int64_t itemId3,
        int amount3, std::int64_t itemId4, int amount4, int coin);

    // The rows that take their values as they are.
    static constexpr RowMaker<Data::DataStore::Master::UnitRarityRow> CreateUnitRarity{};
    static constexpr RowMaker<Data::DataStore::Master::UnitRaritySettingRow> CreateUnitRaritySetting{};
    static constexpr RowMaker<Data::DataStore::Master::UnitClassRow> CreateUnitClass{};
    static constexpr RowMaker<Data::DataStore::Master::UnitClassStatusRow> CreateUnitClassStatus{};
    static constexpr RowMaker<Data::DataStore::Master::UnitClassAdditionalAttackRow> CreateUnitClassAdditionalAttackGroup{};
    static constexpr RowMaker<Data::DataStore::Master::UnitClassLevelItemRow> CreateUnitClassLevelItem{};
    static constexpr RowMaker<Data::DataStore::Master::UnitLevelItemRow> CreateUnitLevelItem{};
    static constexpr RowMaker<Data::DataStore::Master::UnitLevelExpSettingRow> CreateUnitLevelExpSetting{};
    static constexpr RowMaker<Data::DataStore::Master::UnitSkillRow> CreateUnitSkill{};
    static constexpr RowMaker<Data::DataStore::Master::UnitSkillLevelCostRow> CreateUnitSkillLevelCostSetting{};
    static constexpr RowMaker<Data::DataStore::Master::UnitSkillLevelItemRow> CreateUnitSkillLevelItem{};
    static constexpr RowMaker<Data::DataStore::Master::SpecialSkillRow> CreateSpecialSkill{};
    static constexpr RowMaker<Data::DataStore::Master::SpecialSkillEffectRow> CreateSpecialSkillEffectGroup{};
    static constexpr RowMaker<Data::DataStore::Master::SpecialSkillAdditionalEffectRow> CreateSpecialSkillAdditionalEffectGroup{};
    static constexpr RowMaker<Data::DataStore::Master::ActiveSkillRow> CreateActiveSkill{};
    static constexpr RowMaker<Data::DataStore::Master::ActiveSkillEffectRow> CreateActiveSkillEffectGroup{};
    static constexpr RowMaker<Data::DataStore::Master::PassiveSkillRow> CreatePassiveSkill{};
    static constexpr RowMaker<Data::DataStore::Master::PassiveSkillEffectRow> CreatePassiveSkillEffectGroup{};
    static constexpr RowMaker<Data::DataStore::Master::ClassSkillGroupRow> CreateClassSkillGroup{};
    static constexpr RowMaker<Data::DataStore::Master::ClassSkillRow> CreateClassSkill{};
    static constexpr RowMaker<Data::DataStore::Master::ClassSkillEffectRow> CreateClassSkillEffectGroup{};
    static constexpr RowMaker<Data::DataStore::Master::UnisonRow> CreateUnisons{};
    static constexpr RowMaker<Data::DataStore::Master::UnitGroupRow> CreateUnitGroup{};
    static constexpr RowMaker<Data::DataStore::Master::QuestChapterRow> CreateMainQuestChapter{};
    static constexpr RowMaker<Data::DataStore::Master::QuestStageGroupRow> CreateMainQuestStageGroup{};
    static constexpr RowMaker<Data::DataStore::Master::QuestRewardRow> CreateMainQuestRewardGroup{};
    static constexpr RowMaker<Data::DataStore::Master::QuestContinueSettingRow> CreateQuestContinueSetting{};
    static constexpr RowMaker<Data::DataStore::Master::QuestGimmickEffectRow> CreateQuestGimmickEffectGroup{};
    static constexpr RowMaker<Data::DataStore::Master::QuestGimmickGroupRow> CreateQuestGimmickGroup{};
    static constexpr RowMaker<Data::DataStore::Master::QuestGimmickVfxRow> CreateQuestGimmickVfx{};
    static constexpr RowMaker<Data::DataStore::Master::QuestGimmickRow> CreateQuestGimmick{};
    static constexpr RowMaker<Data::DataStore::Master::QuestGimmickSettingRow> CreateQuestGimmickSetting{};
    static constexpr RowMaker<Data::DataStore::Master::QuestGimmickVfxGroupRow> CreateQuestGimmickVfxGroups{};
    static constexpr RowMaker<Data::DataStore::Master::QuestConditionSettingRow> CreateQuestConditionSetting{};
    static constexpr RowMaker<Data::DataStore::Master::QuestConditionRow> CreateMainQuestCondition{};
    static constexpr RowMaker<Data::DataStore::Master::QuestConditionRewardSettingRow> CreateQuestConditionRewardSetting{};
    static constexpr RowMaker<Data::DataStore::Master::QuestConditionRewardRow> CreateQuestConditionReward{};
    static constexpr RowMaker<Data::DataStore::Master::QuestEnemyDescriptionRow> CreateQuestEnemyDescription{};
    static constexpr RowMaker<Data::DataStore::Master::QuestEnemySkillEffectRow> CreateQuestEnemySkillEffectGroup{};
    static constexpr RowMaker<Data::DataStore::Master::UnlockSettingRow> CreateUnlockSetting{};
    static constexpr RowMaker<Data::DataStore::Master::AttackVfxRow> CreateAttackVfx{};
    static constexpr RowMaker<Data::DataStore::Master::GadgetRow> CreateGadget{};
    static constexpr RowMaker<Data::DataStore::Master::GadgetSkillRow> CreateGadgetSkill{};
    static constexpr RowMaker<Data::DataStore::Master::GadgetSkillEffectRow> CreateGadgetSkillEffectGroup{};
    static constexpr RowMaker<Data::DataStore::Master::GadgetSubSkillRow> CreateGadgetSubSkill{};
    static constexpr RowMaker<Data::DataStore::Master::GadgetSubSkillEffectRow> CreateGadgetSubSkillEffectGroup{};

   private:
    Data::Api::Response::MasterResponseData data_;
  };
};

}  // namespace Vorlan::Debug::DataImporter
