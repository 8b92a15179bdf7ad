/*
 * Checks the row lists and the factories that make master data for debugging. SetRows() stores a
 * table's list and Rows() reads it back. The Create functions fill a row from their arguments,
 * derive texts from its keys and give other fields fixed defaults. Some also have a form that
 * fills the fields in the row's own order, so the number and types of the arguments decide which
 * form a call reaches.
 */
#include <gmock/gmock.h>

#include "Debug/DataImporter/DebugDataImporters.h"

namespace Vorlan::Testing {
namespace {

using Response = Debug::DataImporter::DebugMasterDataImporter::DebugMasterResponseData;
namespace Master = Data::DataStore::Master;

TEST(DebugMasterData, ATableHasNoListUntilOneIsSetAndThenReadsItBack) {
  Response response;
  EXPECT_TRUE(response.Tables().empty());
  // A table without a list and a table with an empty list are different things: Rows() gives
  // nullopt until SetRows() is called, even if that call passes no rows.
  EXPECT_FALSE(response.Rows<Master::UnitEnemies>().has_value());

  response.SetRows<Master::UnitEnemies>({});
  ASSERT_TRUE(response.Rows<Master::UnitEnemies>().has_value());
  EXPECT_TRUE(response.Rows<Master::UnitEnemies>()->empty());
  // Setting the list of one table does not create a list for another.
  EXPECT_FALSE(response.Rows<Master::Series>().has_value());

  response.SetRows<Master::Series>({Response::CreateSeries(4)});
  const auto series = response.Rows<Master::Series>();
  ASSERT_TRUE(series.has_value());
  ASSERT_EQ(series->size(), 1U);
  EXPECT_EQ((*series)[0].Name, "作品ID:4の名前");
  // The name contains the id 4, but the broadcast period is a fixed text.
  EXPECT_EQ((*series)[0].BroadcastPeriod, "2000年1月1日～2002年1月1日");
}

TEST(DebugMasterData, TheShortClassCostFormFillsFourConsecutiveItemsOfOneAmount) {
  // The arguments are class 2, level 5, first item 500, amount 3 and 1200 coins. The item ids
  // count up from 500 to 503, and the amount 3 is repeated for each of them.
  const auto row = Response::CreateUnitClassLevelCostSetting(2, 5, 500, 3, 1200);
  EXPECT_EQ(std::tuple(row.ClassId, row.ClassLevel, row.Coin), std::tuple(2, 5, 1200));
  EXPECT_EQ(std::vector<std::int64_t>(
                {row.UnitClassLevelItemId1, row.UnitClassLevelItemId2, row.UnitClassLevelItemId3, row.UnitClassLevelItemId4}),
            std::vector<std::int64_t>({500, 501, 502, 503}));
  EXPECT_EQ(std::vector<int>({row.Amount1, row.Amount2, row.Amount3, row.Amount4}), std::vector<int>({3, 3, 3, 3}));
}

TEST(DebugMasterData, FactoriesKeepTheirArgumentsAndNameTheRestAfterTheirKeys) {
  // The nine arguments all differ, so two of them swapped inside the factory would show up in the
  // comparison.
  const auto unit = Response::CreateUnit(30, 31, 2, 1, 4, 5, 6, 7, 8);
  EXPECT_EQ(std::tuple(unit.UnitId, unit.ResourceId, unit.Attribute, unit.AttackPowerType, unit.ClassId, unit.UnitGroupId,
                       unit.AttackVfxId1, unit.AttackVfxId2, unit.SeriesId),
            std::tuple(30, 31, 2, 1, 4, 5, 6, 7, 8));
  EXPECT_EQ(std::tuple(unit.Name, unit.Nickname, unit.FormName), std::tuple("名前30", "ニックネーム30", "フォーム名30"));
  // None of these values is passed in. They are the factory's defaults, so a change to one has to
  // be repeated here.
  EXPECT_EQ(std::tuple(unit.ReSortieCoolTime, unit.HitAreaSize, unit.UnisonId1, unit.UnisonId2, unit.UnisonId3,
                       unit.UnitSkillLevelCostSettingId),
            std::tuple(1000, 20, 1, 2, 3, 1));

  const auto quest = Response::CreateMainQuest(101, 2, 3, 40, "AlphaMap", 150, 250, 5);
  EXPECT_EQ(std::tuple(quest.Id, quest.ChapterId, quest.QuestId, quest.QuestStageGroupId, quest.MapResource,
                       quest.MapPlaceAttributeBonusAttack, quest.MapPlaceAttributeBonusHp, quest.Life),
            std::tuple(101, 2, 3, 40, "AlphaMap", 150, 250, 5));
  // The name is built from the chapter 2 and the quest 3, not from the row's Id 101.
  EXPECT_EQ(quest.Name, "クエスト名2_3");
  EXPECT_EQ(std::tuple(quest.RecommendedPower, quest.QuestGimmickSettingId, quest.QuestContinueSettingId, quest.LimitTime,
                       quest.ClearType, quest.IsSkip, quest.IsAuto),
            std::tuple(1000, 0, 1, 300, 1, 1, 1));

  const auto enemy = Response::CreateUnitEnemy(41, 7, 3, 2, 1, 4, 9);
  // The attack's action type comes before its power type in the argument list. Both are plain
  // numbers, so a swap would compile and only the values 2 and 1 reveal it.
  EXPECT_EQ(std::tuple(enemy.UnitEnemyId, enemy.ResourceId, enemy.UnitGroupId, enemy.AttackActionType, enemy.AttackPowerType,
                       enemy.MoveType, enemy.AttackVfxId),
            std::tuple(41, 7, 3, 2, 1, 4, 9));
  EXPECT_EQ(std::tuple(enemy.Name, enemy.NickName, enemy.FormName), std::tuple("名前41", "ニックネーム41", "フォーム名41"));
  EXPECT_EQ(std::tuple(enemy.UnisonId1, enemy.UnisonId2, enemy.UnisonId3, enemy.IsShow), std::tuple(1, 2, 3, 1));
  EXPECT_EQ(enemy.ShowDate, "2020-01-01 00:00:00");

  // This factory takes a whole row and completes it: the blank texts are made from skill id 12,
  // while the given CoolTime of 800 is kept.
  Master::QuestEnemySkillRow given;
  given.EnemySkillId = 12;
  given.CoolTime = 800;
  const auto skill = Response::CreateQuestEnemySkill(given);
  EXPECT_EQ(std::tuple(skill.Name, skill.ImageName, skill.CoolTime), std::tuple("スキル名12", "スキル画像名12", 800));
  // A name that is given is kept. Only the missing description is made, from type 3 and id 20.
  const auto info = Response::CreateItemInformation({.ItemType = 3, .ItemId = 20, .Name = "Key"});
  EXPECT_EQ(std::tuple(info.Description, info.Name), std::tuple("アイテム説明3_20", "Key"));
  const auto stamina = Response::CreateStaminaRecoveryItem(6, 50, 2);
  // The image name does not contain the item's id 6, unlike that of the gacha ticket below.
  EXPECT_EQ(std::tuple(stamina.Name, stamina.ImageName, stamina.StaminaRecoveryAmount, stamina.Priority),
            std::tuple("スタミナ回復アイテム名6", "Strengthening_0", 50, 2));
  const auto ticket = Response::CreateGachaTicket(8, 1);
  EXPECT_EQ(std::tuple(ticket.Name, ticket.Description, ticket.ImageName),
            std::tuple("ガチャチケット名8", "ガチャ説明文8", "ガチャチケット画像名8"));
}

TEST(DebugMasterData, ARowMakerFillsTheLeadingFieldsInTheRowsOrderAndRefusesWhatDoesNotFit) {
  // Three arguments fill UnisonId, Name and ConditionValue. EffectId gets no argument and stays 0.
  const Master::UnisonRow unison = Response::CreateUnisons(7, std::string("双刃"), 2);
  EXPECT_EQ(unison.UnisonId, 7);
  EXPECT_EQ(unison.Name, "双刃");
  EXPECT_EQ(unison.ConditionValue, 2);
  EXPECT_EQ(unison.EffectId, 0);
  // A row of a derived record: its base's fields come first.
  const auto stage = Response::CreateMainQuestStageGroup(3, 8, 2);
  EXPECT_EQ(std::tuple(stage.QuestStageGroupId, stage.OrderId, stage.Wave), std::tuple(3, 8, 2));
  // The long form of a unit takes every field in order.
  const Master::UnitRow unit = Response::CreateUnit(std::int64_t{10}, std::int64_t{11}, std::string("名"), std::string("めい"),
                                                    std::string("あだ名"), std::string("形"), 1, 1000, 2, 20, 3);
  // Nickname is the fifth value and ClassId the eleventh, so both are right only if no field in
  // between was skipped.
  EXPECT_EQ(unit.Nickname, "あだ名");
  EXPECT_EQ(unit.ClassId, 3);

  // Arguments that do not fit are refused at run time, so a wrong call compiles and then throws.
  // The first passes text for the numeric UnisonId, the second a number for the text Name, and the
  // third six values, more than the row maker accepts here.
  EXPECT_THROW((void)Response::CreateUnisons(std::string("名"), 7), Failure);
  EXPECT_THROW((void)Response::CreateUnisons(7, 8), Failure);
  EXPECT_THROW((void)Response::CreateUnisons(1, std::string("a"), 2, 3, 4, 5), Failure);
}

TEST(DebugMasterData, TheLongClassCostFormTakesEachItemAndAmount) {
  // After the first two numbers, items and amounts alternate: 500 with 1, 600 with 2, 700 with 3
  // and 800 with 4, followed by 9000 coins. Eleven arguments reach this form, where five reach the
  // short one.
  const auto row = Response::CreateUnitClassLevelCostSetting(4, 2, 500, 1, 600, 2, 700, 3, 800, 4, 9000);
  EXPECT_EQ(std::tuple(row.UnitClassLevelItemId2, row.Amount2, row.UnitClassLevelItemId4, row.Amount4, row.Coin),
            std::tuple(600, 2, 800, 4, 9000));
}

}  // namespace
}  // namespace Vorlan::Testing
