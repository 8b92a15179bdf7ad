/*
 * Defines five local notifications and hands them to the library that schedules them. Each entry
 * joins a message with a function for the delay and, in three of them, a condition. These are
 * functions and not values, so clock, preferences and player state are read when the library calls
 * them, not when the entries are built. They hold references to those objects, which must
 * therefore outlive the NotificationSystem.
 */
#include "Service/LocalPush/NotificationSystem.h"

#include "Core/Log.h"
#include "Engine/Device/NotificationCenter.h"

namespace Vorlan::Service::LocalPush {

using namespace Domain::User::Model;
using App::Time::IGameTime;
using ZqLibrary::LocalPush::NotificationEntry;

namespace {

/// Earlier hours still belong to the day before.
constexpr int DayStartHour = 4;
constexpr int LoginReminderHour = 18;
constexpr int DailyMissionReminderHour = 19;

// daysAway is captured by copy because the parameter is gone when the delay is worked out; only
// the clock may be held by reference.
NotificationEntry LoginEntry(const IGameTime& time, int daysAway, std::string message) {
  return {std::move(message), [&time, daysAway] {
            const DateTime now = time.Now();
            // Stepping back 4 hours before taking the date keeps the small hours in the previous
            // day. With 7 days, 02:00 on the 10th counts as the 9th and aims at 18:00 on the 16th,
            // a delay of 6 days 16 hours; 05:00 on the 10th aims at 18:00 on the 17th, 7 days 13
            // hours.
            return now.AddHours(-DayStartHour).Date().AddDays(daysAway).AddHours(LoginReminderHour) - now;
          }};
}

NotificationEntry Login7Entry(const IGameTime& time) {
  return LoginEntry(time, 7, "レジスタンスの仲間たちが助けを求めている。ただちに出撃せよ！");
}

NotificationEntry Login28Entry(const IGameTime& time) {
  return LoginEntry(time, 28, "レジスタンスの仲間から緊急通信。状況を確認し、現場へ急行せよ！");
}

// Capturing everything by reference works here and in the next two entries because each parameter
// is itself a reference to a longer-lived object. A parameter passed by value would dangle. The
// comparison with the current time keeps the delay above zero.
NotificationEntry FullHealEntry(const IGameTime& time, const UserPreferences& preferences, const UserAttribute& attribute) {
  return {
      "スタミナ全回復。バトルへの出撃が可能。", [&] { return attribute.GetFullHealDateTime() - time.Now(); },
      [&] { return preferences.StaminaNotice() && !attribute.IsMaxStamina() && attribute.GetFullHealDateTime() > time.Now(); }};
}

NotificationEntry AutoBattleEndEntry(const IGameTime& time, const UserPreferences& preferences, const AutoQuestBattle& battle) {
  return {"オートバトル完了。報酬の受け取りが可能。", [&] { return battle.GetTime(time.Now()); },
          [&] { return preferences.AutoBattleNotice() && battle.IsAuto.Value() != 0; }};
}

// At 17:30 the delay is 1 hour 30 minutes. From 19:00 on the condition fails, which keeps the
// delay from reaching zero or below.
NotificationEntry DailyMissionEntry(const IGameTime& time, const UserPreferences& preferences) {
  return {"デイリーミッション達成で報酬獲得が可能。",
          [&] { return TimeSpan::FromHours(DailyMissionReminderHour) - time.Now().TimeOfDay(); },
          [&] {
            return preferences.DailyNotice() && time.Now().Hour() < DailyMissionReminderHour && !preferences.DailyMissionEnd();
          }};
}

/// Asks once for the right to notify, where the device wants that.
class NotificationPermissionHelper final : public Engine::Component {
 public:
  void Construct(Engine::NotificationCenter& center) { center_ = &center; }

 private:
  void Start() override {
    if (center_->HasPermission()) return;
    Log::Info("Requesting notification permission...");
    center_->RequestPermission();
  }

  // Null until Construct is called, which has to happen before Start uses it.
  Engine::NotificationCenter* center_ = nullptr;
};

VORLAN_COMPONENT(NotificationPermissionHelper);

}  // namespace

NotificationSystem::NotificationSystem(IReadUserPreferences& preferences, const IGameTime& gameTime,
                                       const UserAttribute& attribute, const AutoQuestBattle& autoBattle,
                                       const IClock& deviceClock, Engine::NotificationCenter& center)
    : preferences_(preferences),
      library_(center, deviceClock,
               {Login7Entry(gameTime), Login28Entry(gameTime), FullHealEntry(gameTime, preferences, attribute),
                AutoBattleEndEntry(gameTime, preferences, autoBattle), DailyMissionEntry(gameTime, preferences)}) {}

// The login entries carry no condition of their own, so this switch is the one preference that
// governs them; the other three also check their own settings.
void NotificationSystem::ResetAndScheduleLocalNotifications(bool pause) {
  if (preferences_.AllNotice()) library_.ResetAndScheduleLocalNotifications(pause);
}

}  // namespace Vorlan::Service::LocalPush
