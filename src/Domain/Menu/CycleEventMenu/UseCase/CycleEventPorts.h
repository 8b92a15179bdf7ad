#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Domain/Menu/CycleEventMenu/Model/CycleEvent.h"

namespace Vorlan::Domain::Menu::CycleEventMenu::UseCase {

/// Any callback may be empty. An answer that lacks a part or has a bad date ends in `failed`.
class ICycleEventService {
 public:
  using Failed = std::function<void()>;
  using OnEvent = std::function<void(const Model::CycleEventData&)>;
  using OnRolled = std::function<void(const Model::RollRouletteResultInfo&)>;
  using OnMissions = std::function<void(const Model::EventMissionData&)>;
  using OnReceived = std::function<void(const Model::EventMissionReceivedData&)>;

  virtual ~ICycleEventService() = default;
  virtual void RequestCycleEventData(Lifetime& lifetime, int eventId, OnEvent succeeded, Failed failed) = 0;
  /// `beforeLineCount` is the number of lines that are open before the roll.
  virtual void RequestRollRoulette(Lifetime& lifetime, int eventId, int beforeLineCount, OnRolled succeeded, Failed failed) = 0;
  virtual void RequestCycleEventMissionData(Lifetime& lifetime, int eventId, OnMissions succeeded, Failed failed) = 0;
  virtual void RequestCycleEventMissionReceive(Lifetime& lifetime, Model::EventMissionCategory category,
                                               std::vector<int> missionIds, OnReceived succeeded, Failed failed) = 0;

  /// With the effects of the useful passes that the player holds now.
  [[nodiscard]] virtual std::vector<Quest::Model::QuestPtr> GetCycleEventQuests(int eventId) const = 0;
  [[nodiscard]] virtual Model::UserEventData GetUserEventData(int eventId) const = 0;
  [[nodiscard]] virtual std::string GetNoticeDetailUrl(int noticeId) const = 0;
  /// What one clear earns; 0, with an error log, for an unknown quest.
  [[nodiscard]] virtual int GetCycleEventQuestPoint(int eventId, int questId) const = 0;
};

class ICycleEventMenuTopRenderable {
 public:
  virtual ~ICycleEventMenuTopRenderable() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class ICycleEventMissionRenderable {
 public:
  virtual ~ICycleEventMissionRenderable() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace Vorlan::Domain::Menu::CycleEventMenu::UseCase
