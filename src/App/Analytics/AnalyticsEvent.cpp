/*
 * Builds the two tables that give each service's key for an event. The tracking table is a fixed
 * list, and the attribution table is derived from it: its constructor walks a fresh tracking table
 * and takes, event by event, either the same name or a token from the settings. An event absent
 * from the tracking table, such as `AchievementUnlocked`, therefore has a key in neither.
 */
#include "App/Analytics/AnalyticsEvent.h"

#include "Config/Global.h"

namespace Vorlan::App::Analytics {

TrackingEvent::TrackingEvent()
    : TrackingEventToKeyMap{
          {EventType::TutorialComplete, "tutorial_complete"},
          {EventType::Login, "login"},
          {EventType::Registration, "Registration"},
          {EventType::LevelAchieved, "level_up"},
          {EventType::LevelAchieved_1, "level_up_border_1"},
          {EventType::LevelAchieved_10, "level_up_border_10"},
          {EventType::LevelAchieved_20, "level_up_border_20"},
          {EventType::LevelAchieved_30, "level_up_border_30"},
          {EventType::LevelAchieved_40, "level_up_border_40"},
          {EventType::FirstBoot, "FirstBoot"},
          {EventType::TutorialStart, "TutorialStart"},
          {EventType::AchievementUnlockedPanelBeginner, "achievement_unlocked_panel_beginner"},
          {EventType::AchievementUnlockedPanelIntermediate, "achievement_unlocked_panel_intermediate"},
          {EventType::AchievementUnlockedPanelAdvanced, "achievement_unlocked_panel_advanced"},
          {EventType::AchievementUnlockedLogin3d, "achievement_unlocked_login_3d"},
          {EventType::AchievementUnlockedLogin5d, "achievement_unlocked_login_5d"},
          {EventType::AchievementUnlockedLogin10d, "achievement_unlocked_login_10d"},
          {EventType::AchievementUnlockedLogin15d, "achievement_unlocked_login_15d"},
          {EventType::AchievementUnlockedLogin30d, "achievement_unlocked_login_30d"},
      } {}

AttributionEvent::AttributionEvent(const Config::Global& config) {
  const auto& tokens = config.Settings().AttributionEventTokens;
  const TrackingEvent tracking;
  for (const auto& [event, name] : tracking.TrackingEventToKeyMap) {
    // Relies on the five level borders standing side by side in `EventType`, as 4 to 8; a value
    // put among them would count as a border too. `LevelAchieved` itself, 3, falls outside and
    // needs a token.
    const bool isLevelBorder = event >= EventType::LevelAchieved_1 && event <= EventType::LevelAchieved_40;
    if (isLevelBorder) {
      AttributionEventToKeyMap.Set(event, name);
    } else if (const auto token = tokens.find(EnumName(event)); token != tokens.end()) {
      // An event whose name has no token in the settings is left out of the table.
      AttributionEventToKeyMap.Set(event, token->second);
    }
  }
}

}  // namespace Vorlan::App::Analytics
