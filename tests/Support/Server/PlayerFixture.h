#pragma once

#include <map>
#include <string>

#include "Support/Files/StorageNotices.h"
#include "Support/Server/ServerFixture.h"

namespace Vorlan::Testing {

/// A `ServerFixture` with the player's models, translations and services, and a small world. For tests/Installation.
///
/// - Heroes 1 to 3 share unison 7, and 2 has unison 5 too; hero 4 is not shown yet. Each has rarities 1 to 6, whose level limit
/// is
///   twice the rarity, and class and skill levels 1 to 6. Level n takes 100 × (n − 1) experience in all.
/// - Experience items 1 (30) and 2 (100), class material 1 and 2, skill material 1, stamina item 1, gacha ticket 1, emblems 1
/// and 2.
/// - Gadgets 5 (for all) and 9 (for hero 2); sub-skills 11, 12 (common) and 21 (rare).
/// - The player owns hero 1 (rarity 3, level 2, 150 experience), hero 2 (fresh), both gadgets, and teams 1 and 2.
class PlayerFixture : public ServerFixture {
 protected:
  PlayerFixture();

  /// The form of the last request.
  [[nodiscard]] std::map<std::string, std::string> LastForm() const;
  /// Answers `path` with a success whose envelope also has the given JSON members.
  void AnswerWith(const std::string& path, std::string_view members);

  StorageNotices storageNotices_;

 private:
  void AddUnits();
  void AddSkills();
  void AddGrowth();
  void AddItems();
  void AddPlayer();
};

}  // namespace Vorlan::Testing
