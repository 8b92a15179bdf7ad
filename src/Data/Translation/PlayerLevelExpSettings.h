#pragma once

#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/Translation/Vocabulary.h"

namespace Vorlan::Data::Translation {

/// Sums the brackets of the player-level table into totals of experience. Levels beyond the table add nothing.
class PlayerLevelExpSettings {
 public:
  explicit PlayerLevelExpSettings(const Master::PlayerLevelExpSettings& brackets) : brackets_(brackets) {}

  /// The total at which the level after `level` begins.
  [[nodiscard]] int GetNeedNextLevelExp(int level) const;
  /// The total at which `level` begins.
  [[nodiscard]] int GetNowExp(int level) const { return GetNeedNextLevelExp(level - 1); }

 private:
  const Master::PlayerLevelExpSettings& brackets_;
};

}  // namespace Vorlan::Data::Translation
