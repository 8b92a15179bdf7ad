#include <gmock/gmock.h>

#include "Support/Logs/Hangs.h"
#include "Support/Logs/Logs.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Vorlan::Testing::WatchLogs();
  // Six times the longest test under the sanitizers on a loaded machine.
  Vorlan::Testing::WatchForHangs(std::chrono::minutes(5));
  return RUN_ALL_TESTS();
}
