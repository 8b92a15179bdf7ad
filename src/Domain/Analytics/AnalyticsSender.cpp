/*
 * Sorts raw reports into two streams. Plain milestones go straight out on events_, while level and
 * mission reports are matched against the tables here and leave as one list on eventLists_. Levels
 * already reported are remembered in the preferences; missions are not, so a mission reported
 * twice is sent twice.
 */
#include "Domain/Analytics/AnalyticsSender.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Analytics {
namespace {

// The border's id is appended, so the third border's flag is level_up_border_3.
constexpr std::string_view LevelUpBorderKey = "level_up_border_";

/// The borders are these ids, not the levels in the events' names.
constexpr std::pair<EventType, int> TargetLevelUpIds[] = {
    {EventType::LevelAchieved_1, 1},  {EventType::LevelAchieved_10, 2}, {EventType::LevelAchieved_20, 3},
    {EventType::LevelAchieved_30, 4}, {EventType::LevelAchieved_40, 5},
};

struct AchievementUnlockModel {
  EventType event;
  int missionCategory;
  int missionId;
};

constexpr AchievementUnlockModel TargetMissionIds[] = {
    {EventType::AchievementUnlockedPanelBeginner, 4, 10}, {EventType::AchievementUnlockedPanelIntermediate, 4, 20},
    {EventType::AchievementUnlockedPanelAdvanced, 4, 30}, {EventType::AchievementUnlockedLogin3d, 1, 1},
    {EventType::AchievementUnlockedLogin5d, 1, 2},        {EventType::AchievementUnlockedLogin10d, 1, 3},
    {EventType::AchievementUnlockedLogin15d, 1, 4},       {EventType::AchievementUnlockedLogin30d, 1, 5},
};

// Category and id must both match, as ids are unique only together with their category. A mission
// without a row in the table adds nothing, and the events keep the order of the missions.
std::vector<AnalyticsParameter> CheckMission(const std::vector<User::Model::MissionCleared>& missions) {
  std::vector<AnalyticsParameter> events;
  for (const auto& mission : missions) {
    for (const auto& [event, category, id] : TargetMissionIds) {
      if (category != mission.MissionCategory || id != mission.MissionId) continue;
      events.push_back({event, {{"mission_id", std::to_string(id)}, {"mission_category", std::to_string(category)}}});
    }
  }
  return events;
}

}  // namespace

void AnalyticsSender::SendEvent(EventType eventName, const ReportParameters& parameters) {
  switch (eventName) {
    case EventType::TutorialComplete:
    case EventType::Login:
    case EventType::Registration:
    case EventType::FirstBoot:
    case EventType::TutorialStart:
      return events_.OnNext(eventName);
    case EventType::LevelAchieved:
      // A missing level counts as 0, which lies below the lowest border and so yields no event.
      return Publish(GetLevelUpEventType(parameters.Level.value_or(0)));
    case EventType::AchievementUnlocked:
      return Publish(CheckMission(parameters.MissionCleareds));
    default:
      Log::Warning("===未実装のログです {}", eventName);
  }
}

// Gives every border reached and not yet flagged, so one report can yield several events. With
// level 3 and only border 1 flagged, borders 2 and 3 are returned, and the next call with 3
// returns nothing.
std::vector<AnalyticsParameter> AnalyticsSender::GetLevelUpEventType(int level) {
  std::vector<AnalyticsParameter> events;
  for (const auto& [event, border] : TargetLevelUpIds) {
    const std::string flag = fmt::format("{}{}", LevelUpBorderKey, border);
    if (level < border || preferences_.GetBool(flag, false)) continue;
    events.push_back({event, {{"level", std::to_string(border)}}});
    // The flag is set as the event is collected, before Publish runs, so the caller must publish
    // the result or the event is lost for good.
    preferences_.SetBool(flag, true);
  }
  return events;
}

void AnalyticsSender::Publish(std::vector<AnalyticsParameter> events) {
  // Subscribers never receive an empty list.
  if (!events.empty()) eventLists_.OnNext(std::move(events));
}

}  // namespace Vorlan::Domain::Analytics
