#pragma once

#include <string>
#include <utility>

#include "App/Notification/INotificationSystem.h"
#include "App/Time/IGameTime.h"

namespace Vorlan::Domain::Notification::Model {

/// Opens the ticker that counts down to a maintenance.
struct MaintenanceNotificationParameters final : App::Notification::Parameters {
  MaintenanceNotificationParameters(const App::Time::IGameTime* gameTime, DateTime maintenanceTime)
      : GameTime(gameTime), MaintenanceTime(maintenanceTime) {}

  /// Null only in the parameters by which the idle banner is recognised.
  const App::Time::IGameTime* const GameTime;
  const DateTime MaintenanceTime;
};

/// Opens the banner of one cleared mission.
class MissionCleardNotificationParameters final : public App::Notification::Parameters {
 public:
  explicit MissionCleardNotificationParameters(std::string missionText) : MissionText(std::move(missionText)) {}

  [[nodiscard]] Stream<> OnClosed() const { return closed_; }
  void Close() { closed_.OnNext(); }

  const std::string MissionText;

 private:
  Subject<> closed_;
};

}  // namespace Vorlan::Domain::Notification::Model
