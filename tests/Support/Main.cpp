#include <gmock/gmock.h>

#include "Support/Logs/Logs.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  Vorlan::Testing::WatchLogs();
  return RUN_ALL_TESTS();
}
