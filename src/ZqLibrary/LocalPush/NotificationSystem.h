#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/DateTime.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {
class Application;
class NotificationCenter;
}  // namespace Vorlan::Engine

/// Local notifications, which exist only while the app is in the background or closed.
namespace Vorlan::ZqLibrary::LocalPush {

/// One reason to call the player back. Both functions are asked at the moment of leaving.
struct NotificationEntry {
  std::string Message;
  /// From now until it is due.
  std::function<TimeSpan()> GetTimeSpan;
  /// Whether it is to be scheduled at all.
  std::function<bool()> CanExecuted = [] { return true; };
};

class INotificationSystem {
 public:
  virtual ~INotificationSystem() = default;
  /// Cancels all notifications, shown or not, and on a pause schedules those that are valid now.
  virtual void ResetAndScheduleLocalNotifications(bool pause) = 0;
};

/// The device's notifications, as the game uses them.
namespace LocalPushNotification {

void RegisterChannel(Engine::NotificationCenter& center, std::string channelId, std::string title, std::string description);
void AllClear(Engine::NotificationCenter& center);
void AddSchedule(Engine::NotificationCenter& center, std::string title, std::string message, DateTime fireTime,
                 std::string channelId);

}  // namespace LocalPushNotification

/// Schedules its entries with `center` in their order, counting from the device's clock.
class NotificationSystem final : public INotificationSystem {
 public:
  static constexpr const char* ChannelId = "Local Notification";
  static constexpr const char* ChannelName = "更新情報";

  NotificationSystem(Engine::NotificationCenter& center, const IClock& clock, std::vector<NotificationEntry> entries)
      : center_(center), clock_(clock), entries_(std::move(entries)) {}

  void ResetAndScheduleLocalNotifications(bool pause) override;

 private:
  Engine::NotificationCenter& center_;
  const IClock& clock_;
  std::vector<NotificationEntry> entries_;
};

/// Tells the system when the app leaves, returns or quits. The first one survives scene loads, and any other destroys itself.
class NotificationBehaviour final : public Engine::Component {
 public:
  /// From now on it tells `system` of what `app` does.
  void Initialize(INotificationSystem& system, const Engine::Application& app);

 private:
  void Awake() override;

  static inline Engine::Handle<NotificationBehaviour> instance_;
  INotificationSystem* system_ = nullptr;
};

}  // namespace Vorlan::ZqLibrary::LocalPush
