/*
 * Pins down the unit model: how a unit's status is built up from rarity, class and further layers,
 * and how units are sorted, named, paired in unisons and totalled in a deck. Most units come from
 * MakeUnit, which takes the fields a test cares about and fills in the rest. The tests share no
 * changing state, only the constant Veteran row, so they can run in any order. Many expected
 * values are the result of arithmetic or of a tie-break, and changing a formula means working them
 * out again.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <unordered_set>

#include "Domain/Unit/Model/AssetPaths.h"
#include "Domain/Unit/Model/ClassLevelCost.h"
#include "Domain/Unit/Model/ClassText.h"
#include "Domain/Unit/Model/MockOutGameDeck.h"
#include "Domain/Unit/Model/Unison.h"
#include "Domain/Unit/Model/UnitSort.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleUnits.h"

namespace Vorlan::Domain::Unit::Model {
namespace {

using testing::ElementsAre;
using Testing::IdsOf;
using Testing::MakeUnit;

/// Every number differs, so that a mixed-up field shows.
constexpr RarityStatus::Values Veteran{10, 40,   2,   7,   1000, 50,    200,  5,    30,    3,   20,
                                       2,  1500, 210, 120, 900,  11000, 4000, 1250, 15000, 800, 3000};

// Growth counts the levels above the first, so level 10 adds nine steps: HP 1000 + 9 × 50 = 1450,
// attack 200 + 9 × 5 = 245, physics defense 30 + 9 × 3 = 57 and energy defense 20 + 9 × 2 = 38.
// Unit type, target count, projectile speed and block level come from the class.
TEST(UnitStatus, FoldsBaseRarityAndClassIntoTheTotal) {
  const UnitPtr unit = MakeUnit(
      {.rarity = Veteran,
       .unitClass = {
           .Id = 5, .Level = 3, .UnitType = UnitType::Tank, .AttackTargetCount = 2, .ProjectileSpeed = 77, .BlockLevel = 4}});
  const IStatus& total = unit->TotalStatus();
  EXPECT_EQ(total.Values(), (StatusValues{.Cost = 7,
                                          .HP = 1450,
                                          .Attack = 245,
                                          .AttackCoolTime = MasterTime(1500),
                                          .ReSortieCoolTime = MasterTime(10000),
                                          .HitAreaSize = 20,
                                          .AttackRange = 210,
                                          .SearchRange = 900,
                                          .Speed = 11000,
                                          .BlockLevel = 4,
                                          .BlockRange = 120,
                                          .SpecialAttack = 4000,
                                          .PhysicsDefense = 57,
                                          .EnergyDefense = 38,
                                          .CriticalRate = MasterRate(1250),
                                          .CriticalDamageRate = MasterRate(15000),
                                          .RelocatePreparingTime = MasterTime(800),
                                          .RelocateCoolTime = MasterTime(3000)}));
  EXPECT_EQ(total.UnitType(), UnitType::Tank);
  EXPECT_EQ(total.AttackTargetCount(), 2);
  EXPECT_EQ(total.ProjectileSpeed(), 77);
  EXPECT_EQ(unit->ClassStatus().ClassType(), ClassType::Sentinel);
}

// The expected power is 30 per level, 300 per rarity, 200 per class level and 50 per special skill
// level. The last case gives 10 × 30 + 2 × 300 + 3 × 200 + 9 × 50 = 1950. In the first, -3, 0 and
// 0 all count as 1, which gives the same 980 as the second.
TEST(UnitStatus, LevelRarityAndClassLevelCountAsAtLeastOne) {
  const struct {
    int level, rarity, classLevel, hp, power;
  } cases[] = {{-3, 0, 0, 1000, 980}, {1, 1, 1, 1000, 980},  {2, 1, 1, 1050, 1010},
               {1, 2, 1, 1000, 1280}, {1, 1, 2, 1000, 1180}, {10, 2, 3, 1450, 1950}};
  for (const auto& c : cases) {
    const UnitPtr unit = MakeUnit({.rarity = {.Level = c.level, .Rarity = c.rarity, .BaseHP = 1000, .AdditionalHP = 50},
                                   .unitClass = {.Level = c.classLevel},
                                   .specialSkillLevel = 9});
    EXPECT_EQ(unit->TotalStatus().HP(), c.hp) << c.level;
    EXPECT_EQ(unit->TotalStatus().TotalPower(), c.power) << c.level;
  }
  // The level is not raised to 1 for this question: a level of 0 with a maximum of 1 is not at its
  // maximum.
  EXPECT_FALSE(RarityStatus({.Level = 0, .MaxLevel = 1}).IsMaxLevel());
  EXPECT_TRUE(RarityStatus({.Level = 40, .MaxLevel = 40}).IsMaxLevel());
}

// HP grows by two steps of 1 from the largest int, which wraps to the smallest plus 1. Speed goes
// over by one and lands on the smallest itself. In the power, 300 × Most leaves -300 modulo 2³²,
// so 90 - 300 + 200 + 450 = 440.
TEST(UnitStatus, AnExtremeRowWrapsAroundInsteadOfBreaking) {
  constexpr int Most = std::numeric_limits<int>::max();
  const UnitPtr unit = MakeUnit(
      {.rarity = {.Level = 3, .Rarity = Most, .BaseHP = Most, .AdditionalHP = 1, .Speed = Most}, .unitClass = {.BlockLevel = 1}});
  // Taken by value, so adding a layer changes this copy and not the unit's own status.
  MultipleStatus total = unit->TotalStatus();
  total.Add(EquipmentStatus({.Speed = 1}));
  EXPECT_EQ(total.HP(), std::numeric_limits<int>::min() + 1);
  EXPECT_EQ(total.Speed(), std::numeric_limits<int>::min());
  EXPECT_EQ(total.BlockLevel(), 1);
  EXPECT_EQ(total.TotalPower(), 440);  // 90 + 300 × Most + 200 + 450, modulo 2³².
}

// On top of level 10 values, HP is 1450 + 300 = 1750, attack 245 + 10 + 100 = 355 and critical
// rate 1250 + 250 = 1500. Comparing the whole set of values also catches a layer that touches a
// field it was not given.
TEST(UnitStatus, AFurtherLayerAddsOnlyItsOwnValues) {
  MultipleStatus total = MakeUnit({.rarity = Veteran})->TotalStatus();
  StatusValues expected = total.Values();
  total.Add(MemoryStatus(300, 10));
  total.Add(EquipmentStatus({.Attack = 100, .BlockLevel = 1, .CriticalRate = 250}));
  expected.HP = 1750;
  expected.Attack = 355;
  expected.BlockLevel = 1;
  expected.CriticalRate = MasterRate(1500);
  EXPECT_EQ(total.Values(), expected);
}

TEST(Unit, OpensItselfOnceItHasAnAction) {
  const UnitPtr unit = MakeUnit();
  EXPECT_EQ(unit->EventBonus(), -1);
  EXPECT_TRUE(unit->Unisons().UnisonList.empty());
  // Without an action this call must simply do nothing.
  unit->Open();
  UnitPtr opened;
  unit->SetOpenAction([&](const UnitPtr& self) { opened = self; });
  unit->Open();
  // The action receives a shared pointer to the very unit that was opened, not to a copy.
  EXPECT_EQ(opened, unit);
}

TEST(Unit, NamesAndSkillLevels) {
  EXPECT_EQ((Profile{.Nickname = "暁の", .Name = "ハル"}.SummaryDetailName()), "暁の ハル");
  // With a form name the nickname is dropped and the form follows the name.
  EXPECT_EQ((Profile{.Nickname = "暁の", .Name = "ハル", .FormName = "疾風"}.SummaryDetailName()), "ハル 疾風");
  const Skills skills{{.Level = 1}, {.Level = 2}, {{.Level = 3}, {.Level = 4}}};
  // All four skills count towards the total, 1 + 2 + 3 + 4 = 10, whereas the list below holds just
  // the active skill and the passive ones.
  EXPECT_EQ(skills.TotalSkillLevel(), 10);
  EXPECT_THAT(skills.SkillList(), ElementsAre(skills.ActiveSkill, skills.PassiveSkillList[0], skills.PassiveSkillList[1]));
}

// Unison 7 needs 2 owned units: one owned and one not is too few, two owned is enough. Unison 4,
// which needs 9, comes first in the list, so picking the wrong one would fail the second check.
TEST(UnisonUnits, ActivatesWithEnoughOwnedUnits) {
  const UnitPtr unit =
      MakeUnit({.unisons = {{std::make_shared<Unison>(4, 9, "", "", ""), std::make_shared<Unison>(7, 2, "", "", "")}}});
  EXPECT_FALSE(UnisonUnits::Create(7, {{unit, true}, {unit, false}}).value().IsActivated);
  EXPECT_TRUE(UnisonUnits::Create(7, {{unit, true}, {unit, true}}).value().IsActivated);
}

TEST(UnisonUnits, WithoutUnitsOrTheUnisonThereIsNothingToShow) {
  // The expected logs are announced before the calls that write them. The empty list causes the
  // first, and a unit that lacks unison 7 the second; both calls return no value.
  Testing::ExpectErrorLog("has no units");
  Testing::ExpectErrorLog("does not have unison 7");
  EXPECT_FALSE(UnisonUnits::Create(7, {}));
  EXPECT_FALSE(UnisonUnits::Create(7, {{MakeUnit(), true}}));
}

TEST(AssetPaths, FiguresLieInTheFolderOfTheirUseAndKind) {
  using namespace AssetPaths;
  const ResourceId id{"12"};
  EXPECT_EQ(AllyFigure(FigureUse::InGame, {id, UnitType::Healer}), "Prefabs/Unit/Skeleton/InGame/Ally/Healer/InGameAllyUnit_12");
  EXPECT_EQ(EnemyFigure(FigureUse::UI, {id, GroundOrAir::Air, AttackActionType::Shoot}),
            "Prefabs/Unit/Skeleton/UI/Enemy/Air/UIEnemyUnit_12");
  // Both enemies are in the air, yet the one with a melee attack lies under Melee: for that attack
  // the kind of attack picks the folder, not the air.
  EXPECT_EQ(EnemyFigure(FigureUse::UI, {id, GroundOrAir::Air, AttackActionType::Melee}),
            "Prefabs/Unit/Skeleton/UI/Enemy/Melee/UIEnemyUnit_12");
  EXPECT_EQ(FortFigure(FigureUse::InGame, id), "Prefabs/Fort/InGame/InGameFortUnit_12");
  EXPECT_EQ(SpecialSkillCutIn(id), "SpecialSkills/Cinematics/12/12_SpecialSkill_Cutin");
}

TEST(ResourceId, IsEqualAndHashesAlikeByItsText) {
  EXPECT_EQ(ResourceId::FromNumber(1234), ResourceId{"1234"});
  // The text is compared, not the number, so a leading zero makes a different ID.
  EXPECT_NE(ResourceId{"1234"}, ResourceId{"01234"});
  // Equal IDs must hash alike, or a lookup in an unordered container could miss an entry that is
  // there.
  EXPECT_EQ(std::hash<ResourceId>{}(ResourceId::FromNumber(1234)), std::hash<ResourceId>{}(ResourceId{"1234"}));
  const std::unordered_set<BehaviorId> behaviours{BehaviorId{7}, BehaviorId{7}, BehaviorId{8}};
  EXPECT_EQ(behaviours.size(), 2);
  EXPECT_TRUE(behaviours.contains(BehaviorId{7}));
  EXPECT_EQ(std::hash<BehaviorId>{}(BehaviorId{7}), std::hash<std::int64_t>{}(7));
  EXPECT_EQ(BehaviorId{7}.ToString(), "BehaviorId { Value = 7, Exists = True }");
  EXPECT_EQ(ResourceId{"12"}.ToString(), "ResourceId { Value = 12 }");
}

// IsNamed and Exists disagree about -1: an enemy with that behaviour is named, although the
// behaviour does not exist. A value of 0 is not named, and a boss is not named even with behaviour
// 3.
TEST(Enemy, IsNamedOnlyAsANonBossWithABehaviour) {
  EXPECT_TRUE(Enemy({.BehaviorId = -1}).IsNamed);
  EXPECT_FALSE(Enemy({.IsBoss = true, .BehaviorId = 3}).IsNamed);
  EXPECT_FALSE(Enemy({.BehaviorId = 0}).IsNamed);
  EXPECT_FALSE(BehaviorId{-1}.Exists());
}

// Text that cannot be read gives DateTime::Min rather than an error, so such an enemy counts as
// shown from the start of time.
TEST(Enemy, AShowDateThatDoesNotParseIsTheEarliest) {
  EXPECT_EQ(Enemy({.ShowDate = "soon"}).ShowDate, DateTime::Min());
  EXPECT_EQ(Enemy({.ShowDate = "2025-04-01 12:00:00"}).ShowDate, DateTime(2025, 4, 1, 12));
}

TEST(ClassText, SaysOnlyWhatIsSpecial) {
  EXPECT_EQ(ClassUniqueEffectText{ClassType::Gunner}.TryGetText(), "空中の敵を優先して攻撃。");
  EXPECT_FALSE(ClassUniqueEffectText{ClassType::Oracle}.TryGetText());
  // One target and one attack is the ordinary case and has no text. The number of consecutive
  // attacks is mentioned only in the case where it is above 1.
  EXPECT_FALSE((ClassAttackText{1, 1}.TryGetText()));
  EXPECT_EQ((ClassAttackText{3, 1}.TryGetText()), "同時攻撃数3体の攻撃を行う。");
  EXPECT_EQ((ClassAttackText{2, 2}.TryGetText()), "同時攻撃数2体、連続攻撃数2回の攻撃を行う。");
}

TEST(ClassText, GroupsAdditionalAttacksByInterval) {
  using enum AdditionalAttackType;
  ClassAdditionalAttackText text;
  EXPECT_FALSE(text.TryGetText());
  // Entered against the expected order on purpose of the check: interval 5 comes first here but
  // last in the text, and within interval 2 the attack bonus is named before the critical rate.
  // Rates are in ten-thousandths, so 2000 reads as 20% and 1250 as 12.5%.
  for (const AdditionalAttack& attack : {AdditionalAttack{AttackTargetCount, 5, PartRate::One},
                                         {CriticalRateUp, 2, MasterRate(1250)},
                                         {AttackUp, 2, MasterRate(2000)}}) {
    // Keyed by type, so a second attack of the same type would replace the first.
    text.AdditionalAttacks.AdditionalAttackDict[attack.Type] = attack;
  }
  EXPECT_EQ(text.TryGetText(),
            "通常攻撃2回毎に攻撃力20%アップ、会心率12.5%"
            "アップの攻撃に変化する。\n通常攻撃5回毎に攻撃対象数1体アップの攻撃に変化する。");
}

TEST(ClassLevelCosts, DropsUnusedPlacesAndListsARangeInOrder) {
  // The levels are given as 4, 2, 3, 5. For level 2, the item with ID 0 and the one with a count
  // of 0 are dropped, leaving {7, 3}. The range 3 to 4 includes both ends and comes back in
  // ascending order.
  const ClassLevelCosts costs{1, {{1, 4, {}}, {1, 2, {{7, 3}, {0, 5}, {8, 0}}}, {1, 3, {}}, {1, 5, {}}}};
  EXPECT_THAT(costs.GetCost(2).value().CostItems, ElementsAre(ClassLevelCost::CostItem{7, 3}));
  EXPECT_FALSE(costs.GetCost(1));
  const auto level = [](int value) { return testing::Field(&ClassLevelCost::ClassLevel, value); };
  EXPECT_THAT(costs.GetCosts(3, 4), ElementsAre(level(3), level(4)));
}

TEST(UnitSort, OrdersByEachKeyThenByLevelAndIdInTheSameDirection) {
  const UnitList units = {
      MakeUnit({.id = 3,
                .rarity = {.Level = 5},
                .unitClass = {.Id = 2},
                .attribute = UnitAttribute::Body,
                .nameRuby = "さくら",
                .obtainedOn = 0}),
      MakeUnit({.id = 1,
                .rarity = {.Level = 9},
                .unitClass = {.Id = 2},
                .attribute = UnitAttribute::Power,
                .nameRuby = "カイ",
                .obtainedOn = 2}),
      MakeUnit({.id = 2,
                .rarity = {.Level = 5},
                .unitClass = {.Id = 1},
                .attribute = UnitAttribute::Speed,
                .nameRuby = "あおい",
                .obtainedOn = 1}),
  };
  UnitSort sort;
  sort.SetUnitList(units);
  // Set after the list was handed over: the units are shared, so the sort sees the new bonus.
  units[2]->SetEventBonus(20);
  EXPECT_THAT(IdsOf(sort.GetUnits()), ElementsAre(3, 2, 1));

  // By class, unit 2 leads with class 1; units 3 and 1 tie on class 2, and level 5 goes before
  // level 9. By name, カイ stands between あおい and さくら, so katakana and hiragana are ordered together
  // by sound rather than by character code.
  const std::pair<SortType, std::vector<std::int64_t>> cases[] = {
      {SortType::TotalPower, {2, 3, 1}}, {SortType::Class, {2, 3, 1}},      {SortType::Attribute, {1, 2, 3}},
      {SortType::Name, {2, 1, 3}},       {SortType::EventBonus, {3, 1, 2}}, {SortType::Affinity, {1, 2, 3}}};
  for (const auto& [key, ids] : cases) {
    EXPECT_EQ(IdsOf(sort.SetSortType(key).SetOrderType(OrderType::Ascending).GetUnits()), ids) << GetName(key);
    // Descending is the exact reverse, ties included, so level and ID turn round along with the
    // key.
    EXPECT_EQ(IdsOf(sort.SetOrderType(OrderType::Descending).GetUnits()), std::vector(ids.rbegin(), ids.rend())) << GetName(key);
  }
  // With this key value the units come back in the order they were given, even though the order
  // type is still Descending from the loop.
  EXPECT_EQ(sort.SetSortType(SortType(7)).GetUnits(), units);
}

TEST(MockOutGameDeck, OffersSixUnitsFromThreeTemplates) {
  const auto slots = MockOutGameDeck().DeckSlots();
  // An ASSERT, because the checks below index slots up to 5.
  ASSERT_EQ(slots.size(), 6);
  const IStatus& melee = slots[0].DeckUnit->TotalStatus();
  EXPECT_EQ(std::tuple(melee.HP(), melee.Attack(), melee.Cost(), melee.BlockLevel(), melee.TotalPower()),
            std::tuple(2000, 200, 5, 2, 1130));
  EXPECT_EQ(melee.Attribute(), UnitAttribute::Power);
  EXPECT_EQ(slots[4].DeckUnit->TotalStatus().AttackActionType(), AttackActionType::Shoot);
  EXPECT_EQ(slots[5].DeckUnit->TotalStatus().Speed(), 5);
  EXPECT_EQ(slots[5].DeckUnit->Profile().UnitID, 3);
}

TEST(OutGameDeck, HeroesWithoutAnEventBonusAddNothingToTheTotal) {
  struct Deck final : IOutGameDeck {
    int ID() const override { return 1; }
    // Built from units on each call, so units added after the deck was made are counted.
    std::vector<OutGameDeckSlot> DeckSlots() const override {
      std::vector<OutGameDeckSlot> slots;
      for (const auto& unit : units) slots.push_back({unit, {}});
      return slots;
    }
    UnitList units;
  };
  Deck deck;
  // NoEventBonus is a marker and not an amount: only 20 + 15 = 35 may be summed. A deck in which
  // no unit has a bonus totals 0 rather than the marker.
  for (const int bonus : {20, Unit::NoEventBonus, 15, Unit::NoEventBonus}) {
    deck.units.push_back(MakeUnit({.id = static_cast<std::int64_t>(deck.units.size()) + 1}));
    deck.units.back()->SetEventBonus(bonus);
  }
  EXPECT_EQ(TotalEventBonus(deck), 35);
  for (const auto& unit : deck.units) unit->SetEventBonus(Unit::NoEventBonus);
  EXPECT_EQ(TotalEventBonus(deck), 0);
}

}  // namespace
}  // namespace Vorlan::Domain::Unit::Model
