/*
 * Checks how picking items in the level-up tab turns experience into levels, with a table simple
 * enough to work out by hand. `Tab` builds the model from a starting experience, a top level and
 * the item stocks; a test then picks or removes pieces and `PickOf` reads back the level reached
 * with the count of each item. Picks build on one another within a test.
 */
#include <gmock/gmock.h>

#include "Domain/Menu/UnitReinforceMenu/Model/UnitLevelUp.h"
#include "Support/Samples/SampleUnits.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct Stock {
  int amount;
  int exp;
};

/// A unit for which each level takes 100 more. The items' ids count from 0.
UnitLevelUp Tab(std::uint64_t exp, int maxLevel, const std::vector<Stock>& stocks) {
  UnitLevelUpItemList items;
  for (const Stock& stock : stocks) {
    items.push_back(std::make_shared<UnitLevelUpItem>(std::make_shared<Item::Model::UnitLevelItem>(items.size(), "", "", ""),
                                                      stock.amount, stock.exp));
  }
  std::vector<UnitLevel> levels;
  UnitList units;
  for (int level = 1; level <= 9; ++level) {
    levels.push_back({1, level, exp, level * 100});
    units.push_back(Testing::MakeUnit({.rarity = {.Level = level, .MaxLevel = maxLevel}}));
  }
  UnitLevelUp tab;
  tab.SetUserLevelUpItems(items);
  tab.SetUnitLevels(levels);
  // Level n ends at n * 100, so 150 points fall in `units[1]`, level 2. The experience must stay
  // below 900 to find one of the nine units.
  tab.SetUnit(units[exp / 100]);
  tab.SetUnits(units);
  return tab;
}

/// The level reached, and then each item's count.
std::vector<int> PickOf(const UnitLevelUp& tab) {
  std::vector<int> pick{tab.AfterUnit()->TotalStatus().Level()};
  for (const auto& item : tab.UnitLevelUpItems()) pick.push_back(item->UseAmount);
  return pick;
}

TEST(UnitLevelUp, TheMaxButtonPicksTheFewestThatReachTheTop) {
  // From 50, level 4 starts at 300, so 250 are needed and three pieces of 100 are picked. The last
  // case would overflow 32 bits if stock and experience were multiplied.
  const std::tuple<std::uint64_t, int, Stock, std::vector<int>> cases[] = {
      {50, 4, {3, 100}, {4, 3}}, {100, 4, {3, 100}, {4, 2}},
      {0, 9, {3, 100}, {4, 3}},  {300, 4, {3, 100}, {4, 0}},
      {0, 1, {3, 100}, {1, 0}},  {0, 4, {3, 0}, {1, 0}},
      {0, 4, {0, 100}, {1, 0}},  {0, 4, {2'000'000'000, 2'000'000'000}, {4, 1}},
  };
  for (const auto& [exp, maxLevel, stock, pick] : cases) {
    UnitLevelUp tab = Tab(exp, maxLevel, {stock});
    tab.MaxItem(0);
    EXPECT_EQ(PickOf(tab), pick) << exp << " towards level " << maxLevel;
  }
}

TEST(UnitLevelUp, SinglePiecesStopAtTheStockTheTopAndZero) {
  UnitLevelUp tab = Tab(40, 3, {{2, 30}, {9, 70}});
  tab.AddItem(0, 5);
  EXPECT_THAT(PickOf(tab), ElementsAre(2, 2, 0)) << "a total on the threshold reaches the level";
  // From 100, two pieces of 70 make 240, past the 200 where level 3 starts; the other two taps add
  // nothing.
  for (int tap = 0; tap < 4; ++tap) tab.AddItem(1, 1);
  EXPECT_THAT(PickOf(tab), ElementsAre(3, 2, 2));
  tab.RemoveItem(1, 5);
  EXPECT_THAT(PickOf(tab), ElementsAre(2, 2, 0));
  tab.ResetItems();
  EXPECT_THAT(PickOf(tab), ElementsAre(1, 0, 0));
}

TEST(UnitLevelUp, TheAutomaticPickStartsFromTheLastItem) {
  UnitLevelUp tab = Tab(0, 5, {{9, 10}, {9, 30}, {3, 100}});
  tab.AddItem(0, 4);
  // Drops the earlier pick and needs 400: three of 100, then four of 30 for the remaining 100.
  tab.AutoItems();
  EXPECT_THAT(PickOf(tab), ElementsAre(5, 0, 4, 3));
}

TEST(UnitLevelUp, EachGaugeCountsWithinItsOwnLevel) {
  UnitLevelUp tab = Tab(150, 9, {{9, 180}});
  // 150 + 180 = 330, which is 30 into level 4.
  tab.AddItem(0, 1);
  EXPECT_THAT(tab.GetCurrentUnitLevel(), FieldsAre(1, 2, 0, 100)) << "the reached level's bar, from below its start";
  EXPECT_THAT(tab.GetUnitLevel(), FieldsAre(1, 4, 30, 100));
  tab.RemoveItem(0, 1);
  EXPECT_THAT(tab.GetCurrentUnitLevel(), FieldsAre(1, 2, 50, 100));

  tab.SetUnitLevels({});
  tab.AutoItems();
  EXPECT_THAT(tab.GetUnitLevel(), FieldsAre(0, 2, 0, 0));
}

}  // namespace
}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model
