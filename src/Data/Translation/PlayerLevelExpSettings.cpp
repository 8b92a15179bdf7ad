#include "Data/Translation/PlayerLevelExpSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Vorlan::Data::Translation {

int PlayerLevelExpSettings::GetNeedNextLevelExp(int level) const {
  // Reaching a level costs the experience of the first bracket that holds it, and nothing where none does.
  int top = 0;
  for (const auto& bracket : brackets_.GetList()) top = std::max(top, bracket->LevelEnd);
  std::int64_t total = 0;
  for (std::int64_t reached = 2; reached <= std::min<std::int64_t>(std::int64_t{level} + 1, top); ++reached) {
    const auto& brackets = brackets_.GetList();
    const auto holding = std::ranges::find_if(
        brackets, [reached](const auto& bracket) { return bracket->LevelStart <= reached && reached <= bracket->LevelEnd; });
    if (holding != brackets.end()) total += (*holding)->Exp;
  }
  return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace Vorlan::Data::Translation
