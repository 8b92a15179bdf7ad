/*
 * Sends level and mission events through one sender and compares the batches it publishes with an
 * expected list.
 */
#include <gmock/gmock.h>

#include "Domain/Analytics/AnalyticsSender.h"
#include "Engine/Storage/Preferences.h"

namespace Vorlan::Domain::Analytics {
namespace {

TEST(AnalyticsSender, ReportsEachLevelBorderOnceAndOnlyTheTargetMissions) {
  Engine::Preferences store;
  ZqLibrary::Encyption::EncryptedPreferences preferences(store, {std::string(32, 'k'), std::string(32, 'v')});
  AnalyticsSender sender(preferences);
  std::vector<std::vector<AnalyticsParameter>> batches;
  Lifetime lifetime;
  sender.OnAnalyticsEventList().Subscribe(lifetime, [&](const auto& batch) { batches.push_back(batch); });

  // Level 0 gives no batch. The first 2 passes two borders, sent together as levels 1 and 2; the
  // repeated 2 gives nothing, and 3 adds one more.
  for (const int level : {0, 2, 2, 3}) sender.SendEvent(EventType::LevelAchieved, {.Level = level});
  // Both missions have id 20, so it is the category, 4 and not 2, that lets one through.
  sender.SendEvent(EventType::AchievementUnlocked,
                   {.MissionCleareds = {{.MissionId = 20, .MissionCategory = 2}, {.MissionId = 20, .MissionCategory = 4}}});

  const std::vector<std::vector<AnalyticsParameter>> expected{
      {{EventType::LevelAchieved_1, {{"level", "1"}}}, {EventType::LevelAchieved_10, {{"level", "2"}}}},
      {{EventType::LevelAchieved_20, {{"level", "3"}}}},
      {{EventType::AchievementUnlockedPanelIntermediate, {{"mission_id", "20"}, {"mission_category", "4"}}}},
  };
  EXPECT_EQ(batches, expected);
}

}  // namespace
}  // namespace Vorlan::Domain::Analytics
