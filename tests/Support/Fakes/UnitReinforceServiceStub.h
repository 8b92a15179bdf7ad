/*
 * Gives the reinforcement screens' service a neutral answer for each query and no answer for each
 * request that would change a unit. Queries return at once with an empty list, an empty optional,
 * a null pointer or 0. The three level-up requests ignore both completions, so code that waits for
 * one of them stays waiting unless a test's override calls it.
 */
#pragma once

#include "Domain/Menu/UnitReinforceMenu/UseCase/ReinforcePorts.h"

namespace Vorlan::Testing {

/// A reinforcement service that knows no levels, skills, classes or rarities and whose requests never answer. A test
/// overrides what it is about.
struct UnitReinforceServiceStub : Domain::Menu::UnitReinforceMenu::UseCase::IUnitReinforceService {
  using Unit = Domain::Unit::Model::Unit;
  using UnitList = Domain::Menu::UnitReinforceMenu::Model::UnitList;
  using UnitLevel = Domain::Menu::UnitReinforceMenu::Model::UnitLevel;
  using UnitRarityPtr = Domain::Menu::UnitReinforceMenu::Model::UnitRarityPtr;

  [[nodiscard]] UnitList RequestGetUnits() const override { return {}; }
  // A derived stub that overrides just one `RequestGetUnits` hides the other by name when called
  // on the derived type; through the interface both remain reachable.
  [[nodiscard]] UnitList RequestGetUnits(const Unit&) const override { return {}; }
  [[nodiscard]] Domain::Menu::UnitReinforceMenu::Model::UnitLevelUpItemList RequestGetLevelUpItems() const override { return {}; }
  [[nodiscard]] std::vector<UnitLevel> RequestUnitLevels(std::int64_t) const override { return {}; }
  // Here `{}` is an optional without a value, not a default-made `UnitLevel`, so callers take
  // their path for a missing level.
  [[nodiscard]] std::optional<UnitLevel> RequestUnitLevel(std::int64_t, int) const override { return {}; }
  [[nodiscard]] int RequestGetSkillLevelMax(const Unit&) const override { return 0; }
  [[nodiscard]] std::vector<Domain::Menu::UnitReinforceMenu::Model::UnitSkill> RequestGetUnitSkillLevels(
      const Unit&) const override {
    return {};
  }
  [[nodiscard]] Domain::Menu::UnitReinforceMenu::Model::UnitClasses RequestGetUnitClasses() const override { return {}; }
  [[nodiscard]] std::optional<Domain::Unit::Model::ClassStatus> RequestGetUnitClassStatus(std::int64_t, int, int) const override {
    return {};
  }
  [[nodiscard]] std::vector<Domain::Unit::Model::Skills> RequestGetUnitSkills(std::int64_t) const override { return {}; }
  // A single rarity is missing as a null pointer, whereas the list below is empty and holds no
  // null entries.
  [[nodiscard]] UnitRarityPtr RequestUnitRarity(std::int64_t, int) const override { return nullptr; }
  [[nodiscard]] std::vector<UnitRarityPtr> RequestUnitRarities(std::int64_t) const override { return {}; }
  // An override that is to answer must call one of the two completions itself; returning alone
  // signals nothing.
  void RequestLevelUp(Lifetime&, std::int64_t, const ItemCounts&, Completion<Domain::Unit::Model::LevelUpResult>,
                      Completion<>) override {}
  void RequestSkillLevelUp(Lifetime&, std::int64_t, int, int, Completion<>, Completion<>) override {}
  void RequestClassLevelUp(Lifetime&, std::int64_t, int, Completion<>, Completion<>) override {}
};

}  // namespace Vorlan::Testing
