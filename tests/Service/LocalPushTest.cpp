/*
 * Pausing or quitting the application makes the notification system schedule its notices, and
 * returning cancels them. The tests set the game's time and the player's state, leave the
 * application, and read back the delays from the notification center. The game's time decides how
 * long each delay is, while the device's clock, fixed in another year, is what the fire times are
 * counted from.
 */
#include <limits>

#include "Engine/Device/Application.h"
#include "Engine/Device/NotificationCenter.h"
#include "Engine/Storage/Preferences.h"
#include "Service/LocalPush/NotificationSystem.h"
#include "Support/Fakes/FixedGameTime.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Service::LocalPush {
namespace {

using namespace Domain::User::Model;
using testing::ElementsAre;
using testing::IsEmpty;
using ZqLibrary::LocalPush::NotificationBehaviour;

// Both are in minutes, the unit in which Scheduled() gives its delays.
constexpr int Hour = 60;
constexpr int Day = 24 * Hour;

// Stands some 75 years ahead of the game's time, so a fire time based on the wrong clock would
// show up as a wildly wrong delay.
struct DeviceClock final : IClock {
  [[nodiscard]] DateTime Now() const override { return {2100, 1, 1}; }
  [[nodiscard]] DateTime UtcNow() const override { return Now(); }
};

class LocalPush : public Testing::EngineTest {
 protected:
  LocalPush() { Build<NotificationBehaviour>("<NotificationBehaviour/>").Initialize(system_, app_); }

  /// In minutes from the device's time.
  std::vector<std::int64_t> Scheduled() const {
    std::vector<std::int64_t> delays;
    for (const auto& each : Engine::NotificationCenter::Current().Scheduled())
      delays.push_back((each.FireTime - clock_.Now()).TotalSeconds() / 60);
    return delays;
  }

  // Returning first clears what an earlier call scheduled, so the result belongs to this departure
  // alone.
  std::vector<std::int64_t> LeaveAt(int hour, int minute) {
    time_.now = DateTime(2025, 4, 1, hour, minute);
    app_.SetPaused(false);
    app_.SetPaused(true);
    return Scheduled();
  }

  Engine::Application& app_ = Engine::Application::Current();
  DeviceClock clock_;
  Testing::FixedGameTime time_;
  UserPreferences preferences_{Engine::Preferences::Current()};
  UserAttribute attribute_{time_};
  AutoQuestBattle autoBattle_;
  // Declared last because it is built from the members above; the constructor's body then hands it
  // to the behaviour.
  NotificationSystem system_{preferences_, time_, attribute_, autoBattle_, clock_, Engine::NotificationCenter::Current()};
};

TEST_F(LocalPush, RemindersFollowTheGameDay) {
  // The game day turns at 4:00. At 3:30 it is still March 31, so the long reminders fall 7 and 28
  // days after that, on April 7 and 28 at 18:00. From 4:00 on they fall a day later. The short one
  // is due at 19:00 and is left out once that time has come.
  EXPECT_THAT(LeaveAt(3, 30), ElementsAre(6 * Day + 14 * Hour + 30, 27 * Day + 14 * Hour + 30, 15 * Hour + 30));
  EXPECT_THAT(LeaveAt(4, 0), ElementsAre(7 * Day + 14 * Hour, 28 * Day + 14 * Hour, 15 * Hour));
  EXPECT_THAT(LeaveAt(18, 59), ElementsAre(7 * Day - 59, 28 * Day - 59, 1));
  EXPECT_THAT(LeaveAt(19, 0), ElementsAre(7 * Day - Hour, 28 * Day - Hour));
}

TEST_F(LocalPush, EachNoticeNeedsItsReasonAndItsSwitch) {
  attribute_.StaminaMax.SetValue(10);
  attribute_.LastHealTime.SetValue({2025, 4, 1, 18});
  autoBattle_.IsAuto.SetValue(1);
  autoBattle_.BattleEndDate.SetValue({2025, 4, 1, 18, 45});
  // In order: the two long reminders, the stamina that is full at 18:30, the battle that ends at
  // 18:45, and the daily reminder at 19:00.
  EXPECT_THAT(LeaveAt(18, 0), ElementsAre(7 * Day, 28 * Day, 30, 45, Hour));
  EXPECT_EQ(LeaveAt(18, 30).size(), 4U) << "The stamina is full by now.";

  preferences_.SetStaminaNotice(false);
  preferences_.SetAutoBattleNotice(false);
  preferences_.SetDailyMissionEnd(true);
  EXPECT_THAT(LeaveAt(18, 0), ElementsAre(7 * Day, 28 * Day));
}

TEST_F(LocalPush, ADelayIsCountedIn32BitsOfSeconds) {
  autoBattle_.IsAuto.SetValue(1);
  autoBattle_.BattleEndDate.SetValue({2100, 1, 1});
  // The battle's end is about 2.36 billion seconds away, beyond the largest 32-bit value of
  // 2147483647, so the delay stops there. Index 2 follows the two long reminders, as no stamina is
  // set here.
  EXPECT_EQ(LeaveAt(12, 0).at(2), std::numeric_limits<std::int32_t>::max() / 60);
}

TEST_F(LocalPush, ReturningCancelsAllAndQuittingSchedulesOnce) {
  // A second behaviour on the same system hears the same pause and quit, yet the two reminders
  // must not be doubled.
  Build<NotificationBehaviour>("<NotificationBehaviour/>").Initialize(system_, app_);
  LeaveAt(20, 0);
  app_.SetPaused(false);
  EXPECT_THAT(Scheduled(), IsEmpty());

  preferences_.SetAllNotice(false);
  EXPECT_THAT(LeaveAt(20, 0), IsEmpty());
  preferences_.SetAllNotice(true);
  app_.Quit();
  EXPECT_EQ(Scheduled().size(), 2U);
}

}  // namespace
}  // namespace Vorlan::Service::LocalPush
