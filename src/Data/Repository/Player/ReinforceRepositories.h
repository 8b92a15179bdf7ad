/*
 * Gathers what the reinforcement screens need for a unit's level, skills, class and rarity. Costs
 * and limits are read at once from a translation, while the requests go to the server through
 * `UnitApi` and report back by completion. The repositories keep no results of their own, so a
 * caller reads again after a success to see the new state.
 */
#pragma once

#include <cstdint>

#include "Core/Callback.h"
#include "Core/OrderedMap.h"
#include "Data/Repository/Player/UnitRepository.h"
#include "Data/Translation/Unit/Reinforcement.h"
#include "Domain/Unit/Model/UnitRecords.h"

namespace Vorlan::Data::Api::Connector {
// A forward declaration suffices for the references below; the source file includes the full
// connector.
class UnitApi;
}

/// The costs of each kind of reinforcement, and its request. The stores change through the answer's user update alone.
namespace Vorlan::Data::Repository {

// The one repository here that also needs `UnitRepository`, because its callers ask for a unit's
// other views along with the level costs.
class UnitLevelRepository {
 public:
  UnitLevelRepository(const UnitRepository& units, const Translation::UnitLevel& levels, Api::Connector::UnitApi& api)
      : units_(units), levels_(levels), api_(api) {}

  [[nodiscard]] auto RequestGetLevelUpItems() const { return levels_.TranslateUnitLevelItems(); }
  // Takes just the id from the unit passed in, so the result does not depend on the other values
  // that this unit carries.
  [[nodiscard]] auto RequestGetUnits(const UnitModel::Unit& unit) const { return units_.RequestGetUnits(unit.Profile().UnitID); }
  [[nodiscard]] auto RequestUnitLevels(std::int64_t unitId) const { return levels_.TranslateUnitLevels(unitId); }
  [[nodiscard]] auto RequestUnitLevel(std::int64_t unitId, int level) const { return levels_.TranslateUnitLevel(unitId, level); }

  /// An answer that names no unit is a level-up of the unit asked for, whose growth it does not tell.
  void RequestLevelUp(Lifetime& lifetime, std::int64_t unitId, const OrderedMap<std::int64_t, int>& useItems,
                      Completion<UnitModel::LevelUpResult> succeeded, Completion<> failed);

 private:
  // None of the three is owned, so each must outlive this repository.
  const UnitRepository& units_;
  const Translation::UnitLevel& levels_;
  Api::Connector::UnitApi& api_;
};

// Reads skill levels from a whole unit, but sends the request by the unit's id, the level and the
// slot.
class SkillLevelRepository {
 public:
  SkillLevelRepository(const Translation::UnitSkill& skills, Api::Connector::UnitApi& api) : skills_(skills), api_(api) {}

  // Takes the unit itself rather than its id, so the answer rests on the unit that the caller
  // holds.
  [[nodiscard]] int RequestGetSkillLevelMax(const UnitModel::Unit& unit) const { return skills_.GetSkillLevelMax(unit); }
  [[nodiscard]] auto RequestGetUnitSkillLevels(const UnitModel::Unit& unit) const { return skills_.TranslateUnitSkills(unit); }
  void RequestSkillLevelUp(Lifetime& lifetime, std::int64_t unitId, int skillLevel, int skillSlot, Completion<> succeeded,
                           Completion<> failed);

 private:
  const Translation::UnitSkill& skills_;
  Api::Connector::UnitApi& api_;
};

// The class list is asked for without a unit; just the request names one.
class ClassLevelRepository {
 public:
  ClassLevelRepository(const Translation::UnitClass& classes, Api::Connector::UnitApi& api) : classes_(classes), api_(api) {}

  [[nodiscard]] auto GetUnitClasses() const { return classes_.TranslateUnitClasses(); }
  void RequestClassLevelUp(Lifetime& lifetime, std::int64_t unitId, int classLevel, Completion<> succeeded, Completion<> failed);

 private:
  const Translation::UnitClass& classes_;
  Api::Connector::UnitApi& api_;
};

/// Awakening has no request: the server does it when stones arrive.
class UnitRarityRepository {
 public:
  explicit UnitRarityRepository(const Translation::UnitRarity& rarities) : rarities_(rarities) {}

  // Gives one rarity step of the unit, where `RequestUnitRarities` gives the list for the same
  // unit.
  [[nodiscard]] auto RequestUnitRarity(std::int64_t unitId, int rarity) const {
    return rarities_.TranslateUnitRarity(unitId, rarity);
  }
  [[nodiscard]] auto RequestUnitRarities(std::int64_t unitId) const { return rarities_.TranslateUnitRarities(unitId); }

 private:
  // With no connector beside it, this class can read but has no way to send anything.
  const Translation::UnitRarity& rarities_;
};

}  // namespace Vorlan::Data::Repository
