/*
 * Sets up a small game for tests: the services of a player, the master tables they read and the
 * player's own state. Rows are written as JSON patterns, in which marks are replaced by numbers or
 * by members that several rows share. The tables refer to each other by id, and the player's state
 * refers to them in turn, so changing an id or a range in one method can break rows added in
 * another.
 */
#include "Support/Server/PlayerFixture.h"

#include "Core/Random.h"
#include "Core/Text.h"
#include "Data/DataStore/Master/GadgetTables.h"
#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/DataStore/Master/UnitTables.h"
#include "Installation/Installer/Data/PlayerDataInstaller.h"
#include "Installation/Installer/Data/UserModelInstaller.h"

namespace Vorlan::Testing {
namespace {

using namespace Data::DataStore::Master;

/// The rows of `pattern` with each number from `first` to `last` in place of `mark`.
std::string Each(int first, int last, std::string_view pattern, std::string_view mark = "#") {
  // Joins the rows without brackets, so that they can be nested or extended. `Each(1, 2,
  // R"({"Id":#00})")` gives the ids 100 and 200; a `first` above `last` gives an empty string.
  std::vector<std::string> rows;
  for (int number = first; number <= last; ++number) rows.push_back(Text::Replace(pattern, mark, std::to_string(number)));
  return Text::Join(rows, ",");
}

std::string List(int first, int last, std::string_view pattern) { return "[" + Each(first, last, pattern) + "]"; }

}  // namespace

PlayerFixture::PlayerFixture() {
  // A fixed seed makes the random numbers the same in each run.
  container_->Bind<SeededRandom, IRandom>(std::uint64_t{1});
  Installation::Installer::InstallUserModels(*container_);
  Installation::Installer::InstallPlayerData(*container_);
  container_->BindInstance<Domain::Api::Model::IStorageErrorNotice>(storageNotices_);
  // A derived fixture such as `MenuDataFixture` installs more services afterwards and calls
  // `Start` again.
  container_->Start();
  AddUnits();
  AddSkills();
  AddGrowth();
  AddItems();
  AddPlayer();
}

// Needs at least one request to have been received, as `back()` of an empty list is undefined.
std::map<std::string, std::string> PlayerFixture::LastForm() const {
  const auto& form = server_.Requests().back().form;
  return {form.begin(), form.end()};
}

// `members` are the inside of a JSON object and must not be empty, since a comma stands before
// them: `"Coin":5` becomes `{"Code":200,"Coin":5}`.
void PlayerFixture::AnswerWith(const std::string& path, std::string_view members) {
  server_.Answer(path, {.status = 200, .body = fmt::format(R"({{"Code":200,{}}})", members)});
}

void PlayerFixture::AddUnits() {
  // The "~" takes the members that all four units share. Unit 3 has a `ShowDate` long past, unit 4
  // one far ahead, and units 1 and 2 have none, so that a date check meets each case. Unison 7 is
  // in the first place of three units and in the second of unit 3.
  Rows<Units>(Text::Replace(R"([{"UnitId":1,"ResourceId":101,"Name":"ハル","FormName":"暁","UnitGroupId":1,"UnisonId1":7,~},
      {"UnitId":2,"ResourceId":102,"Name":"ミオ","FormName":"宵","UnitGroupId":2,"UnisonId1":7,"UnisonId3":5,~},
      {"UnitId":3,"ResourceId":103,"Name":"レン","FormName":"昼","UnitGroupId":2,"UnisonId2":7,"ShowDate":"2020-01-01 00:00:00",~},
      {"UnitId":4,"ResourceId":104,"Name":"ソラ","UnitGroupId":2,"UnisonId1":7,"ShowDate":"2999-01-01 00:00:00",~}])",
                            "~",
                            R"("ClassId":1,"SeriesId":1,"Attribute":2,"AttackPowerType":1,"UnitSkillLevelCostSettingId":1)"));
  Rows<Series>(R"([{"SeriesId":1,"Name":"黄昏","Description":"街の物語"}])");
  Rows<UnitGroups>(List(1, 2, R"({"UnitGroupId":#,"CrestImageName":"crest#"})"));
  // The inner call fills "@" with the units and leaves "#" for the outer one to fill with the
  // rarities, which makes 24 rows. At rarity 3 each unit has 300 `Hp` and 30 `Attack`.
  Rows<UnitRarities>(List(1, 6, Each(1, 4, R"({"UnitId":@,"Rarity":#,"Hp":#00,"LevelUpHp":10,"Attack":#0,"Speed":5000})", "@")));
  Rows<UnitClasses>(R"([{"ClassId":1,"Name":"ソルジャー","UnitType":1,"AttackActionType":1}])");
  Rows<UnitClassStatuses>(
      List(1, 6, R"({"ClassId":1,"ClassLevel":#,"BlockLevel":#,"AttackTargetCount":1,"AttackContinuousCount":1,
      "ClassSkillGroupId":#,"AdditionalAttackGroupId":#})"));
  Rows<Unisons>(
      R"([{"UnisonId":5,"ConditionValue":2,"EffectId":10001,"Value":500},{"UnisonId":7,"ConditionValue":2,"EffectId":10008,"Value":1000}])");
}

void PlayerFixture::AddSkills() {
  Rows<UnitSkills>(List(1, 4, R"({"UnitId":#,"SpecialSkillId":1,"ActiveSkillId":1,"PassiveSkillId1":1,"PassiveSkillId2":2})"));
  Rows<SpecialSkills>(List(1, 6, R"({"SpecialSkillId":1,"Level":#,"Name":"一閃","CoolTime":9000})"));
  Rows<ActiveSkills>(
      List(1, 6, R"({"ActiveSkillId":1,"Level":#,"TargetType":5,"TargetSide":2,"DamageRate":#0000,"FirstCoolTime":2000})"));
  // Two skills at six levels make 12 rows. Each level of a skill names the same effect group, so
  // the effect's value does not change with the level.
  Rows<PassiveSkills>(
      List(1, 6, Each(1, 2, R"({"PassiveSkillId":@,"Level":#,"PassiveSkillEffectGroupId":@,"TargetType":1})", "@")));
  // Group 1 has effect 10001 with the value 1500, group 2 effect 10002 with 2500.
  Rows<PassiveSkillEffectGroups>(List(1, 2, R"({"Id":#,"PassiveSkillEffectGroupId":#,"EffectId":1000#,"Value":#500})"));
}

void PlayerFixture::AddGrowth() {
  // The level limit is twice the rarity. The item amounts rise by 10, 20, 30, 40 and 50 from one
  // rarity to the next.
  Rows<UnitRaritySettings>(R"([{"Rarity":1,"LevelLimitValue":2},{"Rarity":2,"TotalRarityItemAmount":10,"LevelLimitValue":4},
      {"Rarity":3,"TotalRarityItemAmount":30,"LevelLimitValue":6},{"Rarity":4,"TotalRarityItemAmount":60,"LevelLimitValue":8},
      {"Rarity":5,"TotalRarityItemAmount":100,"LevelLimitValue":10},{"Rarity":6,"TotalRarityItemAmount":150,"LevelLimitValue":12}])");
  std::vector<UnitLevelExpSettingRow> levels;
  // Built from typed rows because a pattern can only paste a number, not calculate with it. Level
  // 1 has 0, level 2 has 100 and level 12, the limit at rarity 6, has 1100. The player's unit 1,
  // at level 2 with 150, lies between the rows of levels 2 and 3.
  for (int level = 1; level <= 12; ++level) levels.push_back({level, 100 * (level - 1)});
  Rows<UnitLevelExpSettings>(Json::Write(levels));
  Rows<UnitLevelItems>(R"([{"UnitLevelItemId":1,"Exp":30},{"UnitLevelItemId":2,"Exp":100}])");
  Rows<UnitClassLevelItems>(List(1, 2, R"({"UnitClassLevelItemId":#})"));
  // Only the second item place is filled: class level 3 takes 3 of item 2 and 300 coins. The
  // player holds 4 of that item.
  Rows<UnitClassLevelCostSettings>(
      List(1, 6, R"({"ClassId":1,"ClassLevel":#,"UnitClassLevelItemId2":2,"Amount2":#,"Coin":#00})"));
  Rows<UnitSkillLevelItems>(R"([{"UnitSkillLevelItemId":1}])");
  // Skill level 3 takes 3 of item 1, which is just what the player holds; level 4 takes one more.
  Rows<UnitSkillLevelCostSettings>(
      List(1, 6, R"({"UnitSkillLevelCostSettingId":1,"SkillLevel":#,"UnitSkillLevelItemId1":1,"Amount1":#})"));
}

void PlayerFixture::AddItems() {
  Rows<ItemInformations>(List(1, 19, R"({"ItemType":#,"Name":"item#","Description":"kind#","ImageName":"icon#"})"));
  Rows<StaminaRecoveryItems>(R"([{"StaminaRecoveryItemId":1,"Name":"水","StaminaRecoveryAmount":20}])");
  Rows<GachaTickets>(R"([{"GachaTicketId":1,"Name":"券"}])");
  Rows<Emblems>(List(1, 2, R"({"EmblemId":#,"Text":"称号#"})"));
  // Gadget 9 has a target condition and gadget 5 has none, so both cases can be tested.
  Rows<Gadgets>(R"([{"GadgetId":5,"Name":"盾","SeriesId":1,"GadgetSkillId":1},
      {"GadgetId":9,"Name":"弓","SeriesId":1,"GadgetSkillId":1,"TargetType":1,"TargetValue":2}])");
  Rows<GadgetSkills>(List(1, 5, R"({"GadgetSkillId":1,"Level":#,"GadgetSkillEffectGroupId":1,"TargetType":1})"));
  Rows<GadgetSkillEffectGroups>(R"([{"GadgetSkillEffectGroupId":1,"EffectId":10001,"Value":700}])");
  // Adds the brackets by hand, as a row of another rarity follows the generated ones.
  Rows<GadgetSubSkills>("[" + Each(11, 12, R"({"GadgetSubSkillId":#,"Name":"sub#","Rarity":1})") +
                        R"(,{"GadgetSubSkillId":21,"Rarity":2}])");
}

void PlayerFixture::AddPlayer() {
  // Generates members rather than rows: "Slot3" to "Slot12", which the "~" puts into both teams
  // after their own first two slots.
  const std::string emptySlots = Each(3, 12, R"("Slot#":"0_0_0_0")");
  // The player owns units 1 and 2 but not 3 and 4. Some rows leave out a number, such as the
  // `TotalExp` of unit 2 and the `Amount` of sub-skill 12, and the level items are listed with id
  // 2 before id 1.
  Stores(Text::Replace(R"({
      "Units":[{"UnitId":1,"Rarity":3,"Level":2,"ClassLevel":1,"ActiveSkillLevel":2,"PassiveSkillLevel1":1,"PassiveSkillLevel2":4},
               {"UnitId":2,"Rarity":1,"Level":1,"ClassLevel":1,"ActiveSkillLevel":1,"PassiveSkillLevel1":1,"PassiveSkillLevel2":1}],
      "UnitLevelExps":[{"UnitId":1,"TotalExp":150},{"UnitId":2}],
      "UnitLevelItems":[{"UnitLevelItemId":2,"Amount":3},{"UnitLevelItemId":1,"Amount":9}],
      "UnitClassLevelItems":[{"UnitClassLevelItemId":2,"Amount":4}],
      "UnitSkillLevelItems":[{"UnitSkillLevelItemId":1,"Amount":3}],
      "Gadgets":[{"GadgetId":5,"Level":4,"GadgetSubSkillId1":12},{"GadgetId":9,"Level":1}],
      "GadgetSubSkills":[{"GadgetSubSkillId":11,"Amount":14},{"GadgetSubSkillId":12},{"GadgetSubSkillId":21,"Amount":2}],
      "Teams":[{"TeamId":1,"Name":"一番隊","Slot1":"1_5_0_9","Slot2":"0_0_0_0",~},{"TeamId":2,"Slot1":"3_0_0_0","Slot2":"2_0_8_0",~}]})",
                       "~", emptySlots));
}

}  // namespace Vorlan::Testing
