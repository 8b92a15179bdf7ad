/*
 * Schedules local notifications when the app leaves and clears them when it returns.
 * NotificationBehaviour merges the app's pause and quit events into one flag and passes it to the
 * system, which cancels everything and, if the app is leaving, asks each entry whether and when it
 * is due. Since each run starts from nothing, a pause followed by a quit leaves no duplicates.
 */
#include "ZqLibrary/LocalPush/NotificationSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Engine/Device/Application.h"
#include "Engine/Device/NotificationCenter.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::ZqLibrary::LocalPush {

using Engine::Application;
using Engine::NotificationCenter;

VORLAN_COMPONENT(NotificationBehaviour);

void LocalPushNotification::RegisterChannel(NotificationCenter& center, std::string channelId, std::string title,
                                            std::string description) {
  center.RegisterChannel({std::move(channelId), std::move(title), std::move(description), Engine::Importance::High});
}

void LocalPushNotification::AllClear(NotificationCenter& center) { center.CancelAll(); }

void LocalPushNotification::AddSchedule(NotificationCenter& center, std::string title, std::string message, DateTime fireTime,
                                        std::string channelId) {
  center.Send({.Title = std::move(title),
               .Text = std::move(message),
               .SmallIcon = "ic_stat_notify_small",
               .LargeIcon = "ic_stat_notify_large",
               .FireTime = fireTime,
               .ChannelId = std::move(channelId)});
}

// The channel is registered first, as the notifications sent below name it. Clearing comes before
// the early return, so coming back to the app also removes what was pending.
void NotificationSystem::ResetAndScheduleLocalNotifications(bool pause) {
  LocalPushNotification::RegisterChannel(center_, ChannelId, ChannelName, ChannelName);
  LocalPushNotification::AllClear(center_);
  if (!pause) return;
  const std::string title(Application::ProductName);
  for (const NotificationEntry& entry : entries_) {
    // Asked before the time span, so an entry that does not apply never has its delay worked out.
    if (!entry.CanExecuted()) continue;
    // The device's scheduler counts the delay in 32 bits; a longer one stays at the bound rather than wrapping round.
    const std::int64_t seconds = std::clamp<std::int64_t>(
        entry.GetTimeSpan().TotalSeconds(), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    // A negative delay is not filtered out: it gives a fire time before now.
    LocalPushNotification::AddSchedule(center_, title, entry.Message, clock_.Now().AddSeconds(seconds), ChannelId);
  }
}

void NotificationBehaviour::Awake() {
  // Destroys the whole object, not just this component, so nothing else should live on it.
  if (instance_) return Object().Destroy();
  instance_ = this;
  Object().SurviveLoads();
}

// Keeps a bare pointer to `system`, which must therefore outlive this component. The subscription
// ends with the component's lifetime.
void NotificationBehaviour::Initialize(INotificationSystem& system, const Application& app) {
  system_ = &system;
  // A quit carries no flag, so it is turned into true and handled like a pause.
  app.OnPause().Merge(app.OnQuit().Select([] { return true; })).Subscribe(lifetime_, [this](bool pause) {
    if (system_) system_->ResetAndScheduleLocalNotifications(pause);
  });
}

}  // namespace Vorlan::ZqLibrary::LocalPush
