#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/DateTime.h"
#include "Domain/Unit/Model/ResourceId.h"

namespace Vorlan::Domain::Unit::Model {

/// Who a unit is: its names, its series and when the player obtained it.
struct Profile {
  std::int64_t UnitID = 0;
  std::int64_t UnitGroupID = 0;
  int ClassID = 0;
  Model::ResourceId ResourceId;
  /// The title shown before the name.
  std::string Nickname;
  std::string Name;
  /// The reading of the name, by which units are sorted.
  std::string NameRuby;
  std::string FormName;
  std::string SeriesName;
  std::string SeriesImageName;
  std::string SeriesBroadcastPeriod;
  std::string Description;
  std::string CrestImageName;
  DateTime CreatedAt;
  /// The player has not looked at the unit yet.
  bool IsNew = false;
  /// The introduction videos, index for index.
  std::vector<std::string> MoviesTitle;
  std::vector<std::string> MoviesUrl;

  [[nodiscard]] std::string MainImageName() const { return "Unit_" + ResourceId.Value; }
  [[nodiscard]] std::string FullImageName() const { return "Unit_FullView_" + ResourceId.Value; }
  [[nodiscard]] std::string FullName() const { return Nickname + " " + Name + " " + FormName; }
  /// The short name on deck icons, items and details.
  [[nodiscard]] std::string SummaryDetailName() const { return FormName.empty() ? Nickname + " " + Name : Name + " " + FormName; }
};

}  // namespace Vorlan::Domain::Unit::Model
