#pragma once

#include <string>
#include <vector>

#include "Core/Enum.h"
#include "Core/OrderedMap.h"
#include "Core/Reactive/Stream.h"

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::App::Analytics {

/// The player's milestones. `LevelAchieved` and `AchievementUnlocked` are raw reports, which turn into the events listed after
/// them.
VORLAN_ENUM(EventType, TutorialComplete, Login, Registration, LevelAchieved, LevelAchieved_1, LevelAchieved_10, LevelAchieved_20,
            LevelAchieved_30, LevelAchieved_40, FirstBoot = 11, TutorialStart, AchievementUnlocked = 14,
            AchievementUnlockedPanelBeginner, AchievementUnlockedPanelIntermediate, AchievementUnlockedPanelAdvanced,
            AchievementUnlockedLogin3d, AchievementUnlockedLogin5d, AchievementUnlockedLogin10d, AchievementUnlockedLogin15d,
            AchievementUnlockedLogin30d);

/// One event, ready to send.
struct AnalyticsParameter {
  Analytics::EventType EventType{};
  OrderedMap<std::string, std::string> Parameters;

  bool operator==(const AnalyticsParameter&) const = default;
};

/// The events that are to go to the attribution and analytics services.
class IAnalyticsEventSource {
 public:
  virtual ~IAnalyticsEventSource() = default;
  [[nodiscard]] virtual Stream<std::vector<AnalyticsParameter>> OnAnalyticsEventList() const = 0;
  /// Events without parameters.
  [[nodiscard]] virtual Stream<EventType> OnAnalyticsEvent() const = 0;
};

/// What the attribution service calls each event; the tokens among them are settings.
struct AttributionEvent {
  /// The tokens are those of `config`.
  explicit AttributionEvent(const Config::Global& config);
  OrderedMap<EventType, std::string> AttributionEventToKeyMap;
};

/// What the analytics service calls each event.
struct TrackingEvent {
  TrackingEvent();
  OrderedMap<EventType, std::string> TrackingEventToKeyMap;
};

}  // namespace Vorlan::App::Analytics
