/*
 * Checks the seeded generator for repeatability and reach, and the form of new identifiers.
 */
#include <gmock/gmock.h>

#include <set>

#include "Core/Random.h"

namespace Vorlan {
namespace {

TEST(Random, ASeedRepeatsAndCoversExactlyTheRange) {
  SeededRandom first(7);
  SeededRandom second(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper bound is exclusive, so 3 never appears. Both generators are asked equally often,
    // or they would drift apart.
    const int value = first.Range(-1, 3);
    EXPECT_EQ(second.Range(-1, 3), value);
    seen.insert(value);
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower bound.
  EXPECT_EQ(first.Range(5, 5), 5);
}

TEST(Random, ShuffleReachesEveryOrder) {
  SeededRandom random(1);
  std::set<std::string> orders;
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abc";
    random.Shuffle(letters);
    orders.insert(letters);
  }
  // Three letters have 3! = 6 orders.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(Random, UuidsAreVersion4) {
  EXPECT_THAT(NewUuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewUuid(), NewUuid());
}

}  // namespace
}  // namespace Vorlan
