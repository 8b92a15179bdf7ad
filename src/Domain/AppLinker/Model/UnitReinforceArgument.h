#pragma once

#include <cstdint>

namespace Vorlan::Domain::AppLinker::Model {

/// Opens the reinforcement menu on one unit.
struct UnitReinforceArgument {
  std::int64_t UnitId = -1;
};

}  // namespace Vorlan::Domain::AppLinker::Model
