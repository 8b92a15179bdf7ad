#pragma once

#include <map>
#include <string>
#include <vector>

#include "Core/Ambient.h"
#include "Core/DateTime.h"
#include "Core/FrameLoop.h"
#include "Core/Lifetime.h"

namespace Vorlan::Engine {

class Stage;

enum class Importance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  Engine::Importance Importance = Engine::Importance::Default;
};

struct LocalNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  /// In the device's zone.
  DateTime FireTime;
  std::string ChannelId;
};

/// The device's local notifications. On the desktop one that falls due is logged and shown as a toast, and none outlives the app.
class NotificationCenter : public Ambient<NotificationCenter> {
 public:
  /// Looks for what falls due at the start of each frame of `loop`.
  NotificationCenter(const FrameLoop& loop, const IClock& clock);

  /// Where it shows what falls due; the host sets it once it has made the stage.
  void SetStage(Stage* stage) { stage_ = stage; }

  /// The desktop has no dialog for it, and grants it when asked.
  [[nodiscard]] bool HasPermission() const { return hasPermission_; }
  void RequestPermission() { hasPermission_ = true; }

  void RegisterChannel(const NotificationChannel& channel) { channels_[channel.Id] = channel; }
  /// One for a channel that is not registered is dropped with a warning.
  void Send(LocalNotification notification);

  void CancelAllDisplayed() { displayed_.clear(); }
  void CancelAllScheduled() { scheduled_.clear(); }
  void CancelAll();

  [[nodiscard]] const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
  [[nodiscard]] const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
  [[nodiscard]] const std::vector<LocalNotification>& Displayed() const { return displayed_; }

 private:
  void DisplayDue();

  const IClock& clock_;
  Stage* stage_ = nullptr;
  bool hasPermission_ = false;
  std::map<std::string, NotificationChannel> channels_;
  std::vector<LocalNotification> scheduled_;
  std::vector<LocalNotification> displayed_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Engine
