#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Core/DateTime.h"
#include "Domain/Item/Model/Item.h"

namespace Vorlan::Domain::Menu::CycleEventMenu::Model {

/// The server's numbers of the two mission lists.
enum class EventMissionCategory { Event = 5, Daily = 6 };

struct MissionReward {
  int RewardGroupId = 0;
  Item::Model::Reward Reward;
};

struct EventMission {
  int MissionId = 0;
  std::string MissionText;
  int Goal = 0;
  int Progress = 0;
  bool IsReceived = false;
  EventMissionCategory MissionCategory = EventMissionCategory::Event;
  std::vector<MissionReward> MissionRewards;
  /// An app link to where the mission is played.
  std::string ToTransition;
  DateTime EndDate;

  [[nodiscard]] bool IsAchievement() const { return Progress >= Goal; }
  [[nodiscard]] bool CanReceive() const { return IsAchievement() && !IsReceived; }
};
using EventDailyMission = EventMission;
using IEventMission = EventMission;

/// An event's two mission lists. One that the server did not send is absent.
struct EventMissionData {
  using List = std::optional<std::vector<EventMission>>;

  List EventMissions;
  List EventDailyMissions;

  /// The missions of one list that can be received.
  [[nodiscard]] std::vector<int> GetIsAchievementMissionIds(EventMissionCategory category) const {
    std::vector<int> ids;
    for (const List* list : {&EventMissions, &EventDailyMissions}) {
      if (!*list) continue;
      for (const EventMission& mission : **list) {
        if (mission.MissionCategory == category && mission.CanReceive()) ids.push_back(mission.MissionId);
      }
    }
    return ids;
  }

  /// The daily missions do not count.
  [[nodiscard]] bool AnyIsAchievementMission() const {
    return EventMissions && std::ranges::any_of(*EventMissions, &EventMission::CanReceive);
  }

  /// Takes the lists that `newer` has, and keeps the others.
  void ReceivedUpdate(const EventMissionData& newer) {
    if (newer.EventMissions) EventMissions = newer.EventMissions;
    if (newer.EventDailyMissions) EventDailyMissions = newer.EventDailyMissions;
  }
};

/// What receiving missions brought, and the lists that it changed.
struct EventMissionReceivedData {
  std::vector<Item::Model::Reward> ReceivedRewards;
  EventMissionData Missions;
};

}  // namespace Vorlan::Domain::Menu::CycleEventMenu::Model
