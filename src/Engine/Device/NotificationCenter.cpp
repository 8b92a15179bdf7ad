/*
 * Queues notifications for registered channels and, at the start of each frame, takes out at most
 * one that has fallen due and shows it.
 */
#include "Engine/Device/NotificationCenter.h"

#include <algorithm>

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Device/Toast.h"

namespace Vorlan::Engine {

NotificationCenter::NotificationCenter(const FrameLoop& loop, const IClock& clock) : clock_(clock) {
  loop.OnFrameStart().Subscribe(lifetime_, [this] { DisplayDue(); });
}

void NotificationCenter::Send(LocalNotification notification) {
  if (!channels_.contains(notification.ChannelId))
    return Log::Warning("There is no notification channel {}", notification.ChannelId);
  Log::Info("[Notification] Scheduled for {}: {}", notification.FireTime.ToString(), notification.Text);
  scheduled_.push_back(std::move(notification));
}

void NotificationCenter::CancelAll() {
  CancelAllDisplayed();
  CancelAllScheduled();
}

void NotificationCenter::DisplayDue() {
  // The earliest comes first, and of equal times the one sent first. Three that are due together
  // appear over three frames.
  const auto next = std::ranges::min_element(scheduled_, {}, &LocalNotification::FireTime);
  if (next == scheduled_.end() || next->FireTime > clock_.Now()) return;
  // Taken out before `erase`, which ends the element and invalidates `next`.
  const LocalNotification due = std::move(*next);
  scheduled_.erase(next);
  // Permission counts when a notification falls due, not when it is sent; without it the
  // notification is already off the queue and is dropped.
  if (!hasPermission_) return;
  displayed_.push_back(due);
  Log::Info("[Notification] {}: {}", due.Title, due.Text);
  if (!stage_) Fail("There is no stage to show the notification on.");
  Toast::Show(*stage_, fmt::format("{}\n{}", due.Title, due.Text));
}

}  // namespace Vorlan::Engine
