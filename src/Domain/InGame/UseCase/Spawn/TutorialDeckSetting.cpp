/*
 * Builds a fixed deck by requesting each listed hero from the unit service at the same levels.
 */
#include "Domain/InGame/UseCase/Spawn/TutorialDeckSetting.h"

#include <array>
#include <cstdint>

#include "Core/Log.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

// The order here is the order of the returned deck, so moving an id moves its hero to another
// slot.
constexpr std::array<std::int64_t, 8> UnitIds = {1058003801, 1034002601, 1057003701, 1001000101,
                                                 1048003201, 1015001201, 1053003601, 1023001901};
constexpr int Level = 100;
constexpr int Rarity = 10;
constexpr int ClassLevel = 5;
constexpr int SkillLevel = 5;

}  // namespace

std::vector<std::shared_ptr<const Unit::Model::IOutGameDeckUnit>> TutorialDeckSetting::Get() const {
  std::vector<std::shared_ptr<const Unit::Model::IOutGameDeckUnit>> deck;
  for (const std::int64_t id : UnitIds) {
    auto unit = units_.RequestGetUnit(id, Level, Rarity, ClassLevel, SkillLevel, SkillLevel, SkillLevel, clock_.Now());
    // Skipping a missing hero would shift the rest: without the third, the fourth would take its
    // slot.
    if (!unit) Fail("The master data lack hero {} of the tutorial deck", id);
    deck.push_back(std::move(unit));
  }
  return deck;
}

}  // namespace Vorlan::Domain::InGame::UseCase
