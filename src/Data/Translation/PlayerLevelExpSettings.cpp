#include "Data/Translation/PlayerLevelExpSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vorlan::Data::Translation {

int PlayerLevelExpSettings::GetNeedNextLevelExp(int level) const {
  std::int64_t total = 0;
  std::int64_t reached = 1;
  for (const auto& bracket : brackets_.GetList()) {
    const std::int64_t steps = std::min<std::int64_t>(bracket->LevelEnd, std::int64_t{level} + 1) - reached;
    if (steps <= 0) continue;
    total += steps * bracket->Exp;
    reached += steps;
  }
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace Vorlan::Data::Translation
