#pragma once

#include <string>

#include "Core/DateTime.h"

namespace Vorlan::Domain::Menu::HomeMenu::Model {

/// A running cycle event. Its quests close at `QuestEndDate`, and the rest of it at `EndDate`.
struct EventLineup {
  int Id = 0;
  int EventId = 0;
  std::string Name;
  DateTime StartDate;
  DateTime QuestEndDate;
  DateTime EndDate;
  int Priority = 0;
  int PointBuffUnitSettingGroupId = 0;
  int StatusBuffUnitSettingGroupId = 0;
  /// Replaces the quest button of the menu bar while the event runs.
  std::string FooterImageName;
  std::string BannerImageName;
  int NoticeId = 0;
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::Model
