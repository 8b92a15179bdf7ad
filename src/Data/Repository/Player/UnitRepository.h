/*
 * Gives screens and tutorials their views of units. The `Request` methods contact no connector:
 * they return the result of the matching translation directly. The two tutorial checks skip the
 * translation and walk the owned rows themselves, as they need just a few numbers from each.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "Data/Translation/Unit/Unit.h"

namespace Vorlan::Data::Repository {

/// Chooses the translation for each view of a unit, and answers what the tutorials ask about the owned ones.
class UnitRepository {
 public:
  UnitRepository(const Owned::Units& owned, const Translation::Unit& units) : owned_(owned), units_(units) {}

  // Builds a unit from the values given rather than from an id alone, so the caller chooses the
  // level, rarity and skill levels to be shown.
  [[nodiscard]] auto RequestGetUnit(std::int64_t unitId, int level, int rarity, int classLevel, int activeSkillLevel,
                                    int passiveSkillLevel1, int passiveSkillLevel2, DateTime createdAt) const {
    return units_.TranslateUnit(unitId, level, rarity, classLevel, activeSkillLevel, passiveSkillLevel1, passiveSkillLevel2,
                                createdAt);
  }
  [[nodiscard]] auto RequestGetUserUnit(std::int64_t unitId) const { return units_.TranslateUserUnit(unitId); }
  [[nodiscard]] auto RequestGetUserUnits() const { return units_.TranslateUserUnits(); }
  // `UnitLevelRepository` forwards to this one, so a change here also reaches the level-up views.
  [[nodiscard]] auto RequestGetUnits(std::int64_t unitId) const { return units_.TranslateUnits(unitId); }
  [[nodiscard]] auto RequestGetUnisonUnits(int unisonId) const { return units_.TranslateUnisonUnits(unisonId); }
  [[nodiscard]] auto RequestGetUnitArousalStatus(std::int64_t unitId) const { return units_.TranslateUnitArousalStatus(unitId); }
  [[nodiscard]] auto RequestGetUnitMaxArousalStatus(std::int64_t unitId) const {
    return units_.TranslateUnitMaxArousalStatus(unitId);
  }
  [[nodiscard]] auto RequestGetUnitGachaPickUpStatus(std::int64_t unitId) const {
    return units_.TranslateUnitGachaPickUpStatus(unitId);
  }
  [[nodiscard]] auto RequestGetRewardUnitStatus(std::int64_t unitId) const { return units_.TranslateRewardUnitStatus(unitId); }
  [[nodiscard]] auto RequestGetUnitSkills(std::int64_t unitId) const { return units_.TranslateSkills(unitId); }
  [[nodiscard]] auto RequestGetUnitSpecialSkills(std::int64_t unitId) const { return units_.TranslateSpecialSkills(unitId); }
  // Returns a plain number for one unit and one group, and does not look into `owned_` first.
  [[nodiscard]] int RequestUnitEventBonus(std::int64_t unitId, int groupId) const {
    return units_.TranslateEventBonus(unitId, groupId);
  }
  [[nodiscard]] auto RequestGetUnitClassStatus(std::int64_t unitId, int classLevel, int rarity) const {
    return units_.TranslateClassStatus(unitId, classLevel, rarity);
  }
  [[nodiscard]] auto RequestGetUnitClassStatuses(std::int64_t unitId, int rarity) const {
    return units_.TranslateClassStatuses(unitId, rarity);
  }

  // The bound is inclusive and the best of the three skills decides: levels 3, 5 and 1 satisfy a
  // bound of 5 but not 6. With no owned units the answer is false.
  [[nodiscard]] bool HasUnitsWithSkillLevelHigher(int level) const {
    return std::ranges::any_of(owned_.GetList(), [level](const auto& unit) {
      return std::max({unit->ActiveSkillLevel.Value(), unit->PassiveSkillLevel1.Value(), unit->PassiveSkillLevel2.Value()}) >=
             level;
    });
  }

  // Also inclusive, so a unit of class level 4 satisfies a bound of 4. The search stops at the
  // first unit that does.
  [[nodiscard]] bool HasUnitsWithClassLevelHigher(int level) const {
    return std::ranges::any_of(owned_.GetList(), [level](const auto& unit) { return unit->ClassLevel.Value() >= level; });
  }

  // The two streams come from the translation, so a listener hears of openings from there and not
  // from calls made on this class.
  [[nodiscard]] auto OnOpenUnitDetail() const { return units_.OnOpenUnitDetail(); }
  [[nodiscard]] auto OnOpenRewardUnitDetail() const { return units_.OnOpenRewardUnitDetail(); }

 private:
  // Held by reference, so the checks above see the rows as they are at the time of the call.
  const Owned::Units& owned_;
  const Translation::Unit& units_;
};

}  // namespace Vorlan::Data::Repository
