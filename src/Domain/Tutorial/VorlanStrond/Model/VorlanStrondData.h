#pragma once

#include <cstdint>
#include <string>

#include "Domain/Unit/Model/Profile.h"

namespace Vorlan::Domain::Tutorial::VorlanStrond::Model {

/// How the first hero selection presents a hero.
struct FirstSelectUnit {
  std::int64_t UnitId = 0;
  std::string BannerImageName;
  std::string SelectUnitImageName;
  std::string ResourceId;
  /// A line break may stand in it as a backslash and an "n".
  std::string Description;
};

/// A hero on offer in the first hero selection.
struct VorlanStrondData {
  Model::FirstSelectUnit FirstSelectUnit;
  Unit::Model::Profile UnitProfile;
};

}  // namespace Vorlan::Domain::Tutorial::VorlanStrond::Model
