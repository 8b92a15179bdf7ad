/*
 * Supplies debug master data in two ways: it feeds stored JSON to the tables by name, and it
 * builds single rows with made-up content. The row builders take the values that matter to a test
 * and fill the rest with constants or with texts that include the id, so rows can be told apart on
 * screen. They only return the row and do not add it to the stored data. Ids fixed by a builder
 * refer to rows of other tables, which must hold those ids for a lookup to succeed.
 */
#include "Debug/DataImporter/DebugDataImporters.h"

namespace Vorlan::Debug::DataImporter {

using namespace Data::DataStore::Master;
using Response = DebugMasterDataImporter::DebugMasterResponseData;

void Response::ImportInto(IMasterTable& table) const {
  const auto found = data_.find(table.GetTableName());
  // A table with no stored data is still imported, with an empty JSON array, rather than skipped.
  table.ImportJson(found != data_.end() ? Json::Write(found->second) : "[]");
}

// Unit 7 gets the texts "名前7", "ニックネーム7" and "フォーム名7". All units share unisons 1 to 3 and skill
// level cost setting 1, while class, unit group and series come from the caller, who must choose
// ids that exist.
UnitRow Response::CreateUnit(std::int64_t unitId, std::int64_t resourceId, int attribute, int attackPowerType, int classId,
                             int unitGroupId, int attackVfxId1, int attackVfxId2, int seriesId) {
  const std::string id = std::to_string(unitId);
  return {.UnitId = unitId,
          .ResourceId = resourceId,
          .Name = "名前" + id,
          .Nickname = "ニックネーム" + id,
          .FormName = "フォーム名" + id,
          .Attribute = attribute,
          .ReSortieCoolTime = 1000,
          .AttackPowerType = attackPowerType,
          .HitAreaSize = 20,
          .ClassId = classId,
          .UnisonId1 = 1,
          .UnisonId2 = 2,
          .UnisonId3 = 3,
          .UnitSkillLevelCostSettingId = 1,
          .SeriesId = seriesId,
          .UnitGroupId = unitGroupId,
          .AttackVfxId1 = attackVfxId1,
          .AttackVfxId2 = attackVfxId2};
}

// The texts follow the same pattern as for units, so an enemy and a unit with the same id have the
// same name. The show date and flag are constants, identical for every enemy.
UnitEnemyRow Response::CreateUnitEnemy(std::int64_t unitEnemyId, std::int64_t resourceId, int unitGroupId, int attackActionType,
                                       int attackPowerType, int moveType, int attackVfxId) {
  const std::string id = std::to_string(unitEnemyId);
  return {.UnitEnemyId = unitEnemyId,
          .ResourceId = resourceId,
          .Name = "名前" + id,
          .NickName = "ニックネーム" + id,
          .FormName = "フォーム名" + id,
          .UnitGroupId = unitGroupId,
          .AttackActionType = attackActionType,
          .AttackPowerType = attackPowerType,
          .MoveType = moveType,
          .UnisonId1 = 1,
          .UnisonId2 = 2,
          .UnisonId3 = 3,
          .ShowDate = "2020-01-01 00:00:00",
          .IsShow = 1,
          .AttackVfxId = attackVfxId};
}

// Only the ids, the stage group, the map, the two bonuses and the life vary between quests.
// Rewards, conditions, unlocking and stage information use setting id 1 for all of them.
QuestRowOf<Domain::Master::Model::QuestType::Main> Response::CreateMainQuest(int id, int chapterId, int questId,
                                                                             int questStageGroupId, std::string mapResource,
                                                                             int bonusAttack, int bonusHp, int life) {
  QuestRowOf<Domain::Master::Model::QuestType::Main> row;
  row.Id = id;
  row.ChapterId = chapterId;
  row.QuestId = questId;
  // The name comes from the chapter and quest numbers, not from the row id: chapter 2, quest 5
  // gives "クエスト名2_5".
  row.Name = "クエスト名" + std::to_string(chapterId) + "_" + std::to_string(questId);
  row.MapResource = std::move(mapResource);
  row.QuestStageGroupId = questStageGroupId;
  row.RecommendedPower = 1000;
  row.UnlockSettingId = 1;
  row.ClearType = 1;
  row.Cost = 1;
  row.Coin = 1;
  row.FirstRewardGroupId = 1;
  row.RewardGroupId = 1;
  row.ConditionSettingId = 1;
  row.ConditionRewardSettingId = 1;
  row.Life = life;
  row.LimitTime = 300;
  row.MapPlaceAttributeBonusAttack = bonusAttack;
  row.MapPlaceAttributeBonusHp = bonusHp;
  row.QuestGimmickSettingId = 0;
  row.QuestContinueSettingId = 1;
  row.StageInfoSettingId = 1;
  row.IsSkip = 1;
  row.IsAuto = 1;
  return row;
}

// Shorthand for four items with consecutive ids and one shared amount: item 100 with amount 5 asks
// for 5 each of items 100, 101, 102 and 103. All four ids need item rows if the items are to be
// looked up.
UnitClassLevelCostRow Response::CreateUnitClassLevelCostSetting(int classId, int classLevel, std::int64_t itemId, int amount,
                                                                int coin) {
  return CreateUnitClassLevelCostSetting(classId, classLevel, itemId, amount, itemId + 1, amount, itemId + 2, amount, itemId + 3,
                                         amount, coin);
}

UnitClassLevelCostRow Response::CreateUnitClassLevelCostSetting(int classId, int classLevel, std::int64_t itemId1, int amount1,
                                                                std::int64_t itemId2, int amount2, std::int64_t itemId3,
                                                                int amount3, std::int64_t itemId4, int amount4, int coin) {
  return {.ClassId = classId,
          .ClassLevel = classLevel,
          .UnitClassLevelItemId1 = itemId1,
          .Amount1 = amount1,
          .UnitClassLevelItemId2 = itemId2,
          .Amount2 = amount2,
          .UnitClassLevelItemId3 = itemId3,
          .Amount3 = amount3,
          .UnitClassLevelItemId4 = itemId4,
          .Amount4 = amount4,
          .Coin = coin};
}

// The row is taken by value, so the caller's own is untouched. Its name and image name are
// overwritten even if already set, and the other fields are kept, so EnemySkillId has to be filled
// in before the call.
QuestEnemySkillRow Response::CreateQuestEnemySkill(QuestEnemySkillRow row) {
  row.Name = "スキル名" + std::to_string(row.EnemySkillId);
  row.ImageName = "スキル画像名" + std::to_string(row.EnemySkillId);
  return row;
}

ItemInformationRow Response::CreateItemInformation(ItemInformationRow row) {
  // Type and id both go into the text, since an id alone need not be unique across types. The
  // underscore keeps pairs apart: type 1 with id 23 gives "1_23", type 12 with id 3 gives "12_3".
  row.Description = "アイテム説明" + std::to_string(row.ItemType) + "_" + std::to_string(row.ItemId);
  return row;
}

StaminaRecoveryItemRow Response::CreateStaminaRecoveryItem(std::int64_t itemId, int recoveryAmount, int priority) {
  StaminaRecoveryItemRow row;
  row.StaminaRecoveryItemId = itemId;
  row.StaminaRecoveryAmount = recoveryAmount;
  row.Priority = priority;
  row.Name = "スタミナ回復アイテム名" + std::to_string(itemId);
  // The image is the same for every recovery item, so only the name tells them apart.
  row.ImageName = "Strengthening_0";
  return row;
}

// The image name is made from the id like the texts are, so ticket 3 refers to "ガチャチケット画像名3".
GachaTicketRow Response::CreateGachaTicket(int gachaTicketId, int priority) {
  const std::string id = std::to_string(gachaTicketId);
  GachaTicketRow row;
  row.GachaTicketId = gachaTicketId;
  row.Priority = priority;
  row.Name = "ガチャチケット名" + id;
  row.Description = "ガチャ説明文" + id;
  row.ImageName = "ガチャチケット画像名" + id;
  return row;
}

// Only the id and the name differ between series: id 4 is named "作品ID:4の名前". Description, image
// and broadcast period are shared placeholders.
SeriesRow Response::CreateSeries(int seriesId) {
  return {.SeriesId = seriesId,
          .Name = "作品ID:" + std::to_string(seriesId) + "の名前",
          .Description = "作品説明",
          .ImageName = "Series_placeholder",
          .BroadcastPeriod = "2000年1月1日～2002年1月1日"};
}

}  // namespace Vorlan::Debug::DataImporter
