/*
 * Checks that the map lists its entries in order of insertion: overwriting "c" keeps its place,
 * while "a", removed and added again, moves to the end and restarts from 0.
 */
#include <gmock/gmock.h>

#include "Core/OrderedMap.h"

namespace Vorlan {
namespace {

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  map.Set("c", 4);
  EXPECT_FALSE(map.TryAdd("b", 9));
  EXPECT_TRUE(map.Remove("a"));
  map["a"] += 5;
  EXPECT_THAT(map.Keys(), testing::ElementsAre("c", "b", "a"));
  EXPECT_THAT(map.Values(), testing::ElementsAre(4, 3, 5));
  EXPECT_THROW(static_cast<void>(map.At("z")), std::out_of_range);
}

}  // namespace
}  // namespace Vorlan
