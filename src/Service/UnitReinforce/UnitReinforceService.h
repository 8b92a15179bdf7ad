/*
 * A single front for five repositories, so that the menu needs one interface for levels, skills,
 * classes and rarities. Reads are answered directly from the repository concerned, while the three
 * level-up requests take a lifetime and report later through callbacks. The service keeps no copy
 * of what it reads, so a screen has to ask again after a level-up to see new values.
 */
#pragma once

#include "Data/Repository/Player/ReinforceRepositories.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/ReinforcePorts.h"

namespace Vorlan::Service::UnitReinforce {

namespace Model = Domain::Menu::UnitReinforceMenu::Model;

/// Serves the reinforcement menu from the repository of each kind of reinforcement.
class UnitReinforceService final : public Domain::Menu::UnitReinforceMenu::UseCase::IUnitReinforceService {
 public:
  UnitReinforceService(const Data::Repository::UnitRepository& units, Data::Repository::UnitLevelRepository& levels,
                       Data::Repository::SkillLevelRepository& skills, Data::Repository::ClassLevelRepository& classes,
                       const Data::Repository::UnitRarityRepository& rarities)
      : units_(units), levels_(levels), skills_(skills), classes_(classes), rarities_(rarities) {}

  // Without an argument this gives the player's units from the unit repository; the overload below
  // asks the level repository about one unit instead, so the two lists need not match.
  [[nodiscard]] Model::UnitList RequestGetUnits() const override { return units_.RequestGetUserUnits(); }
  [[nodiscard]] Model::UnitList RequestGetUnits(const Domain::Unit::Model::Unit& unit) const override {
    return levels_.RequestGetUnits(unit);
  }
  [[nodiscard]] Model::UnitLevelUpItemList RequestGetLevelUpItems() const override { return levels_.RequestGetLevelUpItems(); }
  [[nodiscard]] std::vector<Model::UnitLevel> RequestUnitLevels(std::int64_t unitId) const override {
    return levels_.RequestUnitLevels(unitId);
  }
  // Empty when the repository has no entry to give for that unit and level; check before use.
  [[nodiscard]] std::optional<Model::UnitLevel> RequestUnitLevel(std::int64_t unitId, int level) const override {
    return levels_.RequestUnitLevel(unitId, level);
  }
  [[nodiscard]] int RequestGetSkillLevelMax(const Domain::Unit::Model::Unit& unit) const override {
    return skills_.RequestGetSkillLevelMax(unit);
  }
  // Goes to the skill repository, whereas RequestGetUnitSkills, further down, reads the unit
  // repository and returns a different type.
  [[nodiscard]] std::vector<Model::UnitSkill> RequestGetUnitSkillLevels(const Domain::Unit::Model::Unit& unit) const override {
    return skills_.RequestGetUnitSkillLevels(unit);
  }
  [[nodiscard]] Model::UnitClasses RequestGetUnitClasses() const override { return classes_.GetUnitClasses(); }
  // Comes from the unit repository and not from `classes_`, although it concerns classes; it
  // depends on the rarity as well as the class level.
  [[nodiscard]] std::optional<Domain::Unit::Model::ClassStatus> RequestGetUnitClassStatus(std::int64_t unitId, int classLevel,
                                                                                          int rarity) const override {
    return units_.RequestGetUnitClassStatus(unitId, classLevel, rarity);
  }
  [[nodiscard]] std::vector<Domain::Unit::Model::Skills> RequestGetUnitSkills(std::int64_t unitId) const override {
    return units_.RequestGetUnitSkills(unitId);
  }
  [[nodiscard]] Model::UnitRarityPtr RequestUnitRarity(std::int64_t unitId, int rarity) const override {
    return rarities_.RequestUnitRarity(unitId, rarity);
  }
  [[nodiscard]] std::vector<Model::UnitRarityPtr> RequestUnitRarities(std::int64_t unitId) const override {
    return rarities_.RequestUnitRarities(unitId);
  }
  // `useItems` holds the items to spend with their counts. It is passed on unchecked, as are the
  // ids and levels of the two requests below, so any limit has to be kept by the caller or the
  // repository. Of the three requests, this one alone hands a result to `succeeded`.
  void RequestLevelUp(Lifetime& lifetime, std::int64_t unitId, const ItemCounts& useItems,
                      Completion<Domain::Unit::Model::LevelUpResult> succeeded, Completion<> failed) override {
    levels_.RequestLevelUp(lifetime, unitId, useItems, succeeded, failed);
  }
  void RequestSkillLevelUp(Lifetime& lifetime, std::int64_t unitId, int skillLevel, int skillSlot, Completion<> succeeded,
                           Completion<> failed) override {
    skills_.RequestSkillLevelUp(lifetime, unitId, skillLevel, skillSlot, succeeded, failed);
  }
  void RequestClassLevelUp(Lifetime& lifetime, std::int64_t unitId, int classLevel, Completion<> succeeded,
                           Completion<> failed) override {
    classes_.RequestClassLevelUp(lifetime, unitId, classLevel, succeeded, failed);
  }

 private:
  // The two const repositories are only read here; the three others also carry the level-up
  // requests, which need mutable access. None is owned, so all must outlive the service.
  const Data::Repository::UnitRepository& units_;
  Data::Repository::UnitLevelRepository& levels_;
  Data::Repository::SkillLevelRepository& skills_;
  Data::Repository::ClassLevelRepository& classes_;
  const Data::Repository::UnitRarityRepository& rarities_;
};

}  // namespace Vorlan::Service::UnitReinforce
