/*
 * Checks which clock the game's time follows: the device until the server's time is synced, then
 * the server's, and a fake time over both.
 */
#include <gtest/gtest.h>

#include "App/Time/GameTime.h"
#include "Core/FrameLoop.h"

namespace Vorlan::App::Time {
namespace {

struct DeviceClock final : IClock {
  [[nodiscard]] DateTime Now() const override { return now; }
  [[nodiscard]] DateTime UtcNow() const override { return now; }

  DateTime now{2020, 1, 1};
};

TEST(GameTime, FollowsTheDeviceThenTheServerThenAFakeTime) {
  FrameLoop loop;
  DeviceClock device;
  ServerTime server(device, loop);
  FakeTime fake;
  const GameTime time(server, fake);
  EXPECT_EQ(time.Now(), device.now);

  server.SyncTime(DateTime(2030, 6, 1, 12));
  device.now = DateTime(1999, 1, 1);
  loop.SetTimeScale(0);
  loop.Step(90.7F);
  // Of 90.7 seconds, 90 whole ones count, though the time scale is 0 and the device's clock was
  // turned back.
  EXPECT_EQ(time.Now(), DateTime(2030, 6, 1, 12, 1, 30));

  fake.SyncTime("2040-02-03 04:05:06");
  loop.Step(10);
  EXPECT_EQ(time.Now(), DateTime(2040, 2, 3, 4, 5, 6));
}

}  // namespace
}  // namespace Vorlan::App::Time
