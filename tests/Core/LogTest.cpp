/*
 * Checks that failures are logged without being taken for patterns, and that logging from several
 * threads loses no line.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Support/Logs/Logs.h"

namespace Vorlan {
namespace {

TEST(Log, ContainLogsTheFailureAsDataAndGoesOn) {
  // The braces arrive as an argument and must not be formatted a second time.
  EXPECT_FALSE(Contain([] { Fail("No row {}", "{0}"); }));
  Testing::ExpectErrorLog("No row {0}");
}

TEST(Log, KeepsEveryLineOfSeveralThreads) {
  const auto write = [] {
    for (int i = 0; i < 200; ++i) Log::Info("line {}", i);
  };
  {
    // The end of this block joins both threads, so the count below sees all 2 × 200 lines.
    const std::jthread first(write), second(write);
  }
  EXPECT_EQ(Testing::LoggedLines(Log::Level::Info).size(), 400U);
}

}  // namespace
}  // namespace Vorlan
