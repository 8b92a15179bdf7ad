/*
 * Checks when a roll button may be pressed and how a roll's result picks drawn entries for each
 * part of its display. One test runs a table of costs, the other a single result of five draws
 * whose expected answers are positions in the drawn list.
 */
#include <gmock/gmock.h>

#include "Domain/Menu/GachaMenu/Model/GachaResult.h"
#include "Support/Samples/SampleUnits.h"

namespace Vorlan::Domain::Menu::GachaMenu::Model {
namespace {

using testing::ElementsAre;

TEST(GachaCost, AButtonIsActiveWhileThePlayerCanPayAndRollsRemain) {
  const struct {
    int daily, total, remaining, amount, owned;
    bool isActive;
  } cases[] = {
      {0, 0, 0, 300, 300, true},   // no limit at all
      {0, 0, 0, 300, 299, false},  // one short
      {1, 0, 0, 1, 1, false},      // the day's free roll is spent
      {1, 10, 1, 1, 1, true},      // the daily limit is the one in force
      {0, 10, 0, 1, 5, false},     // the total limit is reached
      {-1, 0, 0, 1, 1, true},      // a negative daily limit is none
  };
  for (const auto& c : cases) {
    const GachaCost cost{
        .Amount = c.amount, .RollCountLimit = c.total, .DailyRollCountLimit = c.daily, .RemainingRollCount = c.remaining};
    EXPECT_EQ(cost.IsGachaButtonActive(c.owned), c.isActive) << c.daily << "/" << c.total << "/" << c.remaining;
  }
}

TEST(GachaResult, AHeroDrawnTwiceFillsItsGaugeOnceAndShowsItsStonesOnTheLaterCopies) {
  const auto hero = [](std::int64_t id, int before, int after, bool isNew = false) {
    return GachaItem{.Unit = Testing::MakeUnit({.id = id}),
                     .BeforeRarityItemAmount = before,
                     .AfterRarityItemAmount = after,
                     .AddUnitCoin = isNew ? 0 : 5,
                     .IsNew = isNew};
  };
  const GachaResult result{
      .GachaItems = {hero(1, 0, 10), hero(2, 0, 10, true), hero(1, 10, 20), hero(3, 0, 0), hero(1, 20, 30)},
      .UnitRarityItemAmounts = {{.UnitId = 1}, {.UnitId = 2}},
  };
  // The targets point into the result's own GachaItems, so subtracting data() gives a position.
  // With pointers to copies the subtraction would be undefined.
  const auto indexes = [&](const GachaResult::Targets& targets) {
    std::vector<long> at;
    for (const GachaItem* item : targets) at.push_back(item - result.GachaItems.data());
    return at;
  };
  // Entries 0 and 1 are the first copies of heroes 1 and 2. Entries 2 and 4 repeat hero 1, and
  // hero 3 has no amount listed.
  EXPECT_THAT(indexes(result.GetAwakingGaugeTargets()), ElementsAre(0, 1));
  // Entry 1 is new and entry 3 gains nothing, 0 to 0, so neither shows stones.
  EXPECT_THAT(indexes(result.GetAwakingStoneTargets()), ElementsAre(0, 2, 4));
  EXPECT_THAT(indexes(result.GetAwakingStoneEffectTargets()), ElementsAre(2, 4)) << "the same hero, not the same entry";
  // These are the entries with coins to add: 5 each, against 0 for the new hero 2.
  EXPECT_THAT(indexes(result.GetAwakingPointTargets()), ElementsAre(0, 2, 3, 4));
  EXPECT_EQ(result.GetRarityItemAmount(3), nullptr);
}

}  // namespace
}  // namespace Vorlan::Domain::Menu::GachaMenu::Model
