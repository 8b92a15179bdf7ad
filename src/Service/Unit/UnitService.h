/*
 * One object stands behind two interfaces: the lookups of units, skills, classes and bonuses, and
 * the streams that tell when a unit's details are opened. Nearly everything is a plain call to the
 * unit repository, which is held as const, so nothing is cached here and an answer is as fresh as
 * the repository's. The exception is the setter of the event bonus, which changes the unit it is
 * given.
 */
#pragma once

#include "Data/Repository/Player/UnitRepository.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Service::Unit {

namespace Model = Domain::Unit::Model;

/// Serves the domain's questions about units, and passes on the units that the player opens.
class UnitService final : public Domain::Unit::UseCase::IUnitService, public Domain::Unit::UseCase::IUnitObservable {
 public:
  explicit UnitService(const Data::Repository::UnitRepository& units) : units_(units) {}

  // The caller names every level itself, so this can describe a unit in a state the player's own
  // does not have; RequestGetUserUnit takes the id alone.
  [[nodiscard]] Model::UnitPtr RequestGetUnit(std::int64_t unitId, int level, int rarity, int classLevel, int activeSkillLevel,
                                              int passiveSkillLevel1, int passiveSkillLevel2, DateTime createdAt) const override {
    return units_.RequestGetUnit(unitId, level, rarity, classLevel, activeSkillLevel, passiveSkillLevel1, passiveSkillLevel2,
                                 createdAt);
  }
  [[nodiscard]] Model::UnitPtr RequestGetUserUnit(std::int64_t unitId) const override {
    return units_.RequestGetUserUnit(unitId);
  }
  [[nodiscard]] Model::UnitList RequestGetUserUnits() const override { return units_.RequestGetUserUnits(); }
  // The result may be empty, so check it before use.
  [[nodiscard]] std::optional<Model::UnisonUnits> RequestGetUnisonUnits(int unisonId) const override {
    return units_.RequestGetUnisonUnits(unisonId);
  }
  [[nodiscard]] Model::UnitList RequestGetUnitArousalStatus(std::int64_t unitId) const override {
    return units_.RequestGetUnitArousalStatus(unitId);
  }
  [[nodiscard]] Model::UnitPtr RequestGetUnitMaxArousalStatus(std::int64_t unitId) const override {
    return units_.RequestGetUnitMaxArousalStatus(unitId);
  }
  [[nodiscard]] Model::UnitPtr RequestGetUnitGachaPickUpStatus(std::int64_t unitId) const override {
    return units_.RequestGetUnitGachaPickUpStatus(unitId);
  }
  [[nodiscard]] Model::UnitPtr RequestGetRewardUnitStatus(std::int64_t unitId) const override {
    return units_.RequestGetRewardUnitStatus(unitId);
  }
  [[nodiscard]] std::vector<Model::Skills> RequestGetUnitSkills(std::int64_t unitId) const override {
    return units_.RequestGetUnitSkills(unitId);
  }
  [[nodiscard]] std::vector<Model::Skills> RequestGetUnitSpecialSkills(std::int64_t unitId) const override {
    return units_.RequestGetUnitSpecialSkills(unitId);
  }
  // Only reports the bonus. To have a unit carry it, pass the result to
  // RequestUpdateUnitEventBonus.
  [[nodiscard]] int RequestUnitEventBonus(std::int64_t unitId, int buffUnitSettingGroupId) const override {
    return units_.RequestUnitEventBonus(unitId, buffUnitSettingGroupId);
  }
  // Const because the service itself stays unchanged; the caller's unit is written in place, and
  // whoever shares that unit sees the new bonus. The repository is not involved.
  void RequestUpdateUnitEventBonus(Model::Unit& unit, int eventBonus) const override { unit.SetEventBonus(eventBonus); }
  [[nodiscard]] std::vector<Model::ClassStatus> RequestGetUnitClassStatuses(std::int64_t unitId, int rarity) const override {
    return units_.RequestGetUnitClassStatuses(unitId, rarity);
  }
  [[nodiscard]] bool HasUnitsWithSkillLevelHigher(int skillLevel) const override {
    return units_.HasUnitsWithSkillLevelHigher(skillLevel);
  }
  [[nodiscard]] bool HasUnitsWithClassLevelHigher(int classLevel) const override {
    return units_.HasUnitsWithClassLevelHigher(classLevel);
  }

  // Ordinary units and reward units come through separate streams, so a screen that shows both has
  // to subscribe to both.
  [[nodiscard]] Stream<Model::UnitPtr> OnOpenUnitDetail() const override { return units_.OnOpenUnitDetail(); }
  [[nodiscard]] Stream<Model::UnitPtr> OnOpenRewardUnitDetail() const override { return units_.OnOpenRewardUnitDetail(); }

 private:
  // Not owned; the repository must outlive the service.
  const Data::Repository::UnitRepository& units_;
};

}  // namespace Vorlan::Service::Unit
