#pragma once

#include <optional>
#include <string>
#include <vector>

#include "App/Analytics/AnalyticsEvent.h"
#include "Domain/User/Model/Announcements.h"

namespace Vorlan::Domain::Analytics {

using App::Analytics::AnalyticsParameter;
using App::Analytics::EventType;

/// What comes with a raw report.
struct ReportParameters {
  std::optional<int> Level;                                  ///< For `LevelAchieved`: the player levels gained.
  std::vector<User::Model::MissionCleared> MissionCleareds;  ///< For `AchievementUnlocked`.
};

/// Takes the features' raw reports of the player's milestones.
class IAnalyticsSender {
 public:
  virtual ~IAnalyticsSender() = default;
  virtual void SendEvent(EventType eventName, const ReportParameters& parameters = {}) = 0;
};

}  // namespace Vorlan::Domain::Analytics
