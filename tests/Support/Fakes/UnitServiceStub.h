/*
 * Answers unit queries directly through return values, with no completions involved, so code under
 * test carries on at once with an empty result. Lookups of one unit give an empty `UnitPtr`, lists
 * have no entries, and the yes-or-no questions are answered with false. An override of one method
 * does not change the others, so a test that needs them to agree must override them together.
 */
#pragma once

#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Testing {

/// A unit service that knows no units. A test overrides what it is about.
struct UnitServiceStub : Domain::Unit::UseCase::IUnitService {
  using UnitPtr = Domain::Unit::Model::UnitPtr;
  using UnitList = Domain::Unit::Model::UnitList;
  using Skills = Domain::Unit::Model::Skills;

  UnitPtr RequestGetUnit(std::int64_t, int, int, int, int, int, int, DateTime) const override { return {}; }
  UnitPtr RequestGetUserUnit(std::int64_t) const override { return {}; }
  UnitList RequestGetUserUnits() const override { return {}; }
  std::optional<Domain::Unit::Model::UnisonUnits> RequestGetUnisonUnits(int) const override { return {}; }
  UnitList RequestGetUnitArousalStatus(std::int64_t) const override { return {}; }
  UnitPtr RequestGetUnitMaxArousalStatus(std::int64_t) const override { return {}; }
  UnitPtr RequestGetUnitGachaPickUpStatus(std::int64_t) const override { return {}; }
  UnitPtr RequestGetRewardUnitStatus(std::int64_t) const override { return {}; }
  std::vector<Skills> RequestGetUnitSkills(std::int64_t) const override { return {}; }
  std::vector<Skills> RequestGetUnitSpecialSkills(std::int64_t) const override { return {}; }
  int RequestUnitEventBonus(std::int64_t, int) const override { return 0; }
  // An update would show in the unit passed by reference; it is left as it came, which agrees with
  // the bonus of 0 above.
  void RequestUpdateUnitEventBonus(Domain::Unit::Model::Unit&, int) const override {}
  std::vector<Domain::Unit::Model::ClassStatus> RequestGetUnitClassStatuses(std::int64_t, int) const override { return {}; }
  bool HasUnitsWithSkillLevelHigher(int) const override { return false; }
  bool HasUnitsWithClassLevelHigher(int) const override { return false; }
};

}  // namespace Vorlan::Testing
