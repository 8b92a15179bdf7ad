/*
 * Checks how units, teams, unisons, bonuses and growth costs are put together from two sources:
 * master rows, which Rows replaces table by table, and the player's own data, which Stores
 * changes. Each test sets the rows it depends on and then asks the services or the team
 * repository, so results must follow the tables as they stand at the call. Much of it concerns
 * gaps: a missing row, a unit not owned or an empty team list must give an empty result, a null or
 * a zero, not an exception. Ids such as unit 1 and unison 7 come from the fixture's sample data.
 */
#include "Data/DataStore/Master/EventTables.h"
#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/Master/SkillTables.h"
#include "Data/Repository/Player/TeamRepository.h"
#include "Data/Translation/Unit/UiUnit.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/ReinforcePorts.h"
#include "Domain/Team/UseCase/TeamPorts.h"
#include "Domain/Tutorial/VorlanStrond/UseCase/IVorlanStrondService.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/UserCollections.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleUnits.h"
#include "Support/Server/PlayerFixture.h"

namespace Vorlan::Testing {
namespace {

using namespace testing;
using namespace Domain::Unit::Model;
namespace Master = Data::Master;

class UnitData : public PlayerFixture {
 protected:
  Domain::Unit::UseCase::IUnitService& units_ = Get<Domain::Unit::UseCase::IUnitService>();
  Domain::Team::UseCase::ITeamService& teams_ = Get<Domain::Team::UseCase::ITeamService>();
  Domain::Menu::UnitReinforceMenu::UseCase::IUnitReinforceService& growth_ =
      Get<Domain::Menu::UnitReinforceMenu::UseCase::IUnitReinforceService>();
};

/// Rarity, level, class level, and the levels of the special and the active skill.
std::array<int, 5> ProgressOf(const UnitPtr& unit) {
  // The special skill's level is read from the unit's skills, the other four from the total
  // status, so a unit whose two parts disagree shows up in the one array.
  const IStatus& status = unit->TotalStatus();
  return {status.Rarity(), status.Level(), status.ClassLevel(), unit->Skills().SpecialSkill.Level, status.ActiveSkillLevel()};
}

TEST_F(UnitData, AnOwnedUnitIsAssembledFromItsRows) {
  // The rows stand in the reverse of their priority, so the titles come out as expected below only
  // if they are sorted by Priority and not kept in row order.
  Rows<Master::UnitIntroductionMovies>(R"([{"UnitId":1,"Title":"後","Priority":2},{"UnitId":1,"Title":"前","Priority":1}])");
  // Registering touches unit 2 alone: below it is no longer new, while unit 1 still is.
  Get<Domain::User::Model::UserUnits>().RegisterUserUnit(2);

  const UnitList owned = units_.RequestGetUserUnits();
  ASSERT_THAT(IdsOf(owned), ElementsAre(1, 2));
  const Unit& unit = *owned[0];
  EXPECT_THAT(ProgressOf(owned[0]), ElementsAre(3, 2, 1, 3, 2));
  EXPECT_EQ(unit.TotalStatus().HP(), 310);
  EXPECT_EQ(unit.RarityStatus().MaxLevel(), 6);
  EXPECT_EQ(unit.Profile().Description, "街の物語");
  EXPECT_THAT(unit.Profile().MoviesTitle, ElementsAre("前", "後"));
  EXPECT_THAT(unit.Skills().PassiveSkillLevels(), ElementsAre(1, 4));
  EXPECT_THAT(unit.Skills().PassiveSkillList[1],
              AllOf(Field(&Skill::Name, "パッシブスキル2"), Field(&Skill::Detail, HasSubstr("25%"))));
  EXPECT_EQ(unit.Skills().ActiveSkill.FirstCoolTime.Seconds(), 2);
  EXPECT_TRUE(unit.Profile().IsNew);
  EXPECT_FALSE(owned[1]->Profile().IsNew);
  EXPECT_THAT(owned[1]->Unisons().UnisonList,
              ElementsAre(Pointee(Property(&Unison::UnisonId, 5)), Pointee(Property(&Unison::UnisonId, 7))));

  // The limits lie on both sides of the highest skill level owned: 4 is still passed, 5 is not.
  EXPECT_TRUE(units_.HasUnitsWithSkillLevelHigher(4));
  EXPECT_FALSE(units_.HasUnitsWithSkillLevelHigher(5));
  EXPECT_FALSE(units_.HasUnitsWithClassLevelHigher(2));
}

// The parameter is not used in the body; it only makes a separate suite for each needed table,
// which the test reads back as TypeParam.
template <class Table>
class UnitWithout : public UnitData {};
using NeededTables = Types<Master::Units, Master::Series, Master::UnitGroups, Master::UnitRarities, Master::UnitRaritySettings,
                           Master::UnitClasses, Master::UnitClassStatuses, Master::UnitSkills, Master::SpecialSkills,
                           Master::ActiveSkills, Master::PassiveSkills, Master::PassiveSkillEffectGroups>;
TYPED_TEST_SUITE(UnitWithout, NeededTables);

TYPED_TEST(UnitWithout, ARowIsLoggedAndLeftOut) {
  // The base class depends on the parameter here, so its members need this->, and the member
  // template needs the template keyword, to be found at all. An empty array leaves the table
  // without rows.
  this->template Rows<TypeParam>("[]");
  EXPECT_THAT(this->units_.RequestGetUserUnits(), IsEmpty());
  EXPECT_THAT(this->units_.RequestGetUnitArousalStatus(1), IsEmpty());
  EXPECT_EQ(this->units_.RequestGetRewardUnitStatus(1), nullptr);
  EXPECT_FALSE(this->units_.RequestGetUnisonUnits(7));
  EXPECT_TRUE(this->teams_.RequestGetTeams()->FindCurrentTeam()->IsEmpty());
  EXPECT_TRUE(WasLogged("指定のマスター"));
}

// The expected numbers follow the rarity: the level is twice it and the special skill's level
// equals it. Rarity 6 gives 12 and 6, rarity 5 gives 10 and 5, and the second awakening, rarity 2,
// gives 4 and 2.
TEST_F(UnitData, PreviewsUseTheirFixedValues) {
  EXPECT_THAT(ProgressOf(units_.RequestGetUnitMaxArousalStatus(3)), ElementsAre(6, 12, 6, 6, 6));
  EXPECT_THAT(ProgressOf(units_.RequestGetUnitGachaPickUpStatus(3)), ElementsAre(5, 10, 6, 5, 6));
  const UnitList awakenings = units_.RequestGetUnitArousalStatus(3);
  ASSERT_THAT(awakenings, SizeIs(6));
  EXPECT_THAT(ProgressOf(awakenings[1]), ElementsAre(2, 4, 1, 2, 6));
  // One entry for each level up to the maximum of 6 at rarity 3, so index 4 is level 5. Only the
  // level differs from the owned unit; rarity, class and skills stay at 3, 1, 3 and 2.
  const UnitList levels = growth_.RequestGetUnits(*units_.RequestGetUserUnit(1));
  ASSERT_THAT(levels, SizeIs(6));
  EXPECT_THAT(ProgressOf(levels[4]), ElementsAre(3, 5, 1, 3, 2));
}

TEST_F(UnitData, AUnitWhoseDayHasNotComeDoesNotExist) {
  // Unit 4 is listed first among the offers, yet only unit 2 may come back, so the offer has to be
  // dropped without disturbing the one after it.
  Rows<Master::FirstSelectUnits>(R"([{"UnitId":4},{"UnitId":2,"BannerImageName":"banner"}])");
  EXPECT_EQ(units_.RequestGetUnitGachaPickUpStatus(4), nullptr);
  EXPECT_FALSE(Get<Data::Translation::UiUnit>().GetUnit(4));
  EXPECT_EQ(Get<Data::Translation::UiUnit>().GetUnit(3), UiUnitModel({"103"}, UnitType::Melee));

  const auto partners = units_.RequestGetUnisonUnits(7)->UnitList;
  ASSERT_THAT(partners, ElementsAre(Field(&UnisonUnit::HasUnit, true), Field(&UnisonUnit::HasUnit, true),
                                    Field(&UnisonUnit::HasUnit, false)));
  // A partner that the player does not own is still a full unit, with each progress value at 1, so
  // a caller can show it without a null check.
  EXPECT_THAT(ProgressOf(partners[2].Unit), Each(1));

  const auto offers = Get<Domain::Tutorial::VorlanStrond::UseCase::IVorlanStrondService>().GetUnitProfiles();
  ASSERT_THAT(offers, SizeIs(1));
  EXPECT_EQ(offers[0].FirstSelectUnit.ResourceId, "102");
  EXPECT_FALSE(offers[0].UnitProfile.IsNew);
}

TEST_F(UnitData, AClassIsDescribedByItsAttacksAndSkills) {
  Rows<Master::UnitClassAdditionalAttackGroups>(R"([
      {"AdditionalAttackGroupId":2,"AdditionalAttackType":2,"AdditionalAttackInterval":4,"AdditionalAttackValue":3},
      {"AdditionalAttackGroupId":2,"AdditionalAttackType":3,"AdditionalAttackInterval":4,"AdditionalAttackValue":1500}])");
  // Skill 99 has no row in the table set next, which makes the third class level the one with the
  // missing skill.
  Rows<Master::ClassSkillGroups>(R"([{"ClassSkillGroupId":2,"ClassSkillId":1},{"ClassSkillGroupId":3,"ClassSkillId":99}])");
  Rows<Master::ClassSkills>(R"([{"ClassSkillId":1,"ClassSkillEffectGroupId":1,"TargetType":1}])");
  Rows<Master::ClassSkillEffectGroups>(R"([{"ClassSkillEffectGroupId":1,"EffectId":10001,"Value":4200}])");

  const auto levels = units_.RequestGetUnitClassStatuses(1, 1);
  ASSERT_THAT(levels, SizeIs(6));
  const auto& attacks = levels[1].AdditionalAttacks().AdditionalAttackDict;
  EXPECT_EQ(attacks.at(AdditionalAttackType::AttackContinuousCount).Value.Normalized(), 3);
  // Rates are stored in hundredths of a percent: 1500 reads as 15 and, in the text below, 4200 as
  // 42%. The continuous count above is a plain number, so its 3 stays 3.
  EXPECT_EQ(attacks.at(AdditionalAttackType::AttackUp).Value.Hundred(), 15);
  EXPECT_THAT(levels[1].ClassFeatures().Detail, ContainsRegex("15%.*\n.*42%"));
  EXPECT_EQ(levels[2].ClassFeatures().Detail, "") << "a missing skill empties the text, not the class";
}

TEST_F(UnitData, AnEventBonusIsWholePercentByTheOwnedRarity) {
  // Rates that do not divide evenly show the rounding: unit 1 has rarity 3, and 3050 is cut to 30.
  // Unit 3 is not owned and takes the rate of rarity 1, where 1999 is cut to 19.
  Rows<Master::EventBuffRateSettings>(R"([{"BuffRateSettingId":1,"Rarity1":1999,"Rarity3":3050}])");
  Rows<Master::EventPointBuffUnitSettingGroups>(R"([{"BuffUnitSettingGroupId":8,"UnitId":1,"BuffRateSettingId":1},
      {"BuffUnitSettingGroupId":8,"UnitId":2,"BuffRateSettingId":1},{"BuffUnitSettingGroupId":8,"UnitId":3,"BuffRateSettingId":1}])");
  EXPECT_EQ(units_.RequestUnitEventBonus(1, 8), 30);
  EXPECT_EQ(units_.RequestUnitEventBonus(3, 8), 19);
  EXPECT_EQ(units_.RequestUnitEventBonus(1, 9), 0);
  // Each member is cut to whole percent before the sum: 19 + 19 is 38, whereas 1999 + 1999 cut
  // afterwards would give 39.
  EXPECT_EQ(Get<Data::Repository::TeamRepository>().RequestTotalEventBonus(2, 8), 38);
  EXPECT_EQ(Get<Data::Repository::TeamRepository>().RequestTotalEventBonus(3, 8), 0);
  // No rate column exists for rarity 11, so the bonus falls to 0.
  Stores(R"({"Units":[{"UnitId":1,"Rarity":11}]})");
  EXPECT_EQ(units_.RequestUnitEventBonus(1, 8), 0);
}

TEST_F(UnitData, CostsComeWithWhatThePlayerHolds) {
  using Domain::Menu::UnitReinforceMenu::Model::ItemPosession;
  EXPECT_THAT(growth_.RequestUnitLevels(1), SizeIs(11));
  EXPECT_THAT(growth_.RequestUnitLevels(3), IsEmpty());
  EXPECT_THAT(growth_.RequestGetUnitClasses().ItemPosessionList, ElementsAre(ItemPosession(2, 4), ItemPosession(1, 0)));

  Rows<Master::UnitSkillLevelCostSettings>(
      R"([{"UnitSkillLevelCostSettingId":1,"SkillLevel":1,"UnitSkillLevelItemId3":1,"Amount3":4},
      {"UnitSkillLevelCostSettingId":1,"SkillLevel":2,"UnitSkillLevelItemId1":99},{"UnitSkillLevelCostSettingId":2,"SkillLevel":8}])");
  const auto costs = growth_.RequestGetUnitSkillLevels(*MakeUnit({.id = 1}));
  ASSERT_THAT(costs, SizeIs(1));
  // The first item column is not set in the row of level 1, yet its place is kept as a null, so an
  // index still matches its column. The third column asks for 4 of item 1 and the player holds 3,
  // hence not enough.
  EXPECT_EQ(costs[0].Items[0].Item, nullptr);
  EXPECT_EQ(costs[0].Items[2].Posession, 3);
  EXPECT_FALSE(costs[0].Items[2].HasEnough());
  EXPECT_EQ(growth_.RequestGetSkillLevelMax(*MakeUnit({.id = 1})), 2);
  EXPECT_EQ(growth_.RequestGetSkillLevelMax(*MakeUnit({.id = 4})), 8);

  Stores(R"({"UnitRarityItems":[{"UnitId":1,"Amount":35}]})");
  // Rarity 5 links to 6, and the search for 7 finds no row: it is logged, the link is null and the
  // next amount is 0. Code that walks the chain must stop at the null.
  const auto awakening = growth_.RequestUnitRarity(1, 5);
  EXPECT_EQ(std::pair(awakening->Amount, awakening->NextAmount), std::pair(35, 150));
  EXPECT_EQ(awakening->NextRarity->NextAmount, 0);
  EXPECT_EQ(awakening->NextRarity->NextRarity, nullptr);
  EXPECT_TRUE(WasLogged("指定のマスターユニットレアリティコストセッティングスが存在しません レアリティ:7"))
      << "the chain ends at the table's end";
  EXPECT_THAT(growth_.RequestUnitRarities(1), SizeIs(6));
}

TEST_F(UnitData, ATeamLeavesOutWhatThePlayerDoesNotOwn) {
  const auto teams = teams_.RequestGetTeams()->Value();
  ASSERT_THAT(teams, SizeIs(2));
  EXPECT_TRUE(teams[0]->IsCurrent());
  EXPECT_FALSE(teams[1]->IsCurrent());
  EXPECT_TRUE(teams[1]->Slots()[0]->IsEmpty());
  EXPECT_EQ(teams[1]->Slots()[1]->Unit()->Profile().UnitID, 2);
  EXPECT_TRUE(teams[1]->Slots()[1]->GadgetSlots()[1]->IsEmpty());

  auto& repository = Get<Data::Repository::TeamRepository>();
  // Team 7 does not exist, so the current team falls back to team 1; with no teams at all there is
  // nothing to fall back to and the result is null.
  Get<Domain::User::Model::IMainTeam>().SetTeamID(7);
  EXPECT_EQ(repository.RequestGetCurrentTeam()->ID(), 1);
  Stores(R"({"Teams":[]})");
  EXPECT_EQ(repository.RequestGetCurrentTeam(), nullptr);
}

TEST_F(UnitData, ATeamsUnisonsCountItsMembersOnly) {
  const auto team = teams_.RequestGetTeams()->FindCurrentTeam();
  EXPECT_THAT(teams_.RequestGetUnisonUnitsList(*team), ElementsAre(Field(&UnisonUnits::IsActivated, false)));
  // Unit 2 belongs to unisons 5 and 7. Its joining completes 7, even though the player lacks one
  // of that unison's three partners, and adds a second unison that stays inactive.
  team->ReplaceUnit(5, units_.RequestGetUserUnit(2));
  const auto unisons = teams_.RequestGetUnisonUnitsList(*team);
  ASSERT_THAT(unisons, ElementsAre(Field(&UnisonUnits::IsActivated, true), Field(&UnisonUnits::IsActivated, false)));
  EXPECT_EQ(unisons[0].Unison->UnisonId(), 7);
}

TEST_F(UnitData, AUnitMayBeOpenedAfterTheGameHasGone) {
  const UnitPtr unit = units_.RequestGetUserUnit(1);
  // The test keeps its own pointer to the unit across the restart, so Open must cope with anything
  // it reaches for in the old game being gone.
  Restart();
  EXPECT_NO_THROW(unit->Open());
}

}  // namespace
}  // namespace Vorlan::Testing
