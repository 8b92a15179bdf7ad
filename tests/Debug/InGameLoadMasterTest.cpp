/*
 * Checks, case by case, which quest index is offered for a stored index and a list length.
 */
#include <gmock/gmock.h>

#include "Debug/InGameLoadMaster/InGameLoadMaster.h"

namespace Vorlan::Testing {
namespace {

using Debug::InGameLoadMaster::RestoredQuestIndex;

TEST(BattleLauncher, OffersTheQuestOfTheLastStartWhileTheListHasItElseTheFirst) {
  struct Case {
    int stored;
    std::size_t count;
    int offered;
  };
  // Of 3 quests the last index is 2, so 3 falls back to 0, as -1 does.
  const Case cases[] = {{-1, 3, 0}, {0, 3, 0}, {1, 3, 1}, {2, 3, 2}, {3, 3, 0}, {7, 3, 0}, {4, 0, 0}};
  for (const Case& test : cases) {
    EXPECT_EQ(RestoredQuestIndex(test.stored, test.count), test.offered) << test.stored << " of " << test.count;
  }
}

}  // namespace
}  // namespace Vorlan::Testing
