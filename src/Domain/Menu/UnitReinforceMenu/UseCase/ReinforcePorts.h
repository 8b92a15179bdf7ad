#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Callback.h"
#include "Core/OrderedMap.h"
#include "Domain/Menu/UnitReinforceMenu/Model/ConfirmParameters.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitRarity.h"
#include "Domain/Unit/Model/Unison.h"
#include "Domain/Unit/Model/UnitRecords.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase {

/// What reinforcing costs and gives, built anew at each call, and the three requests that reinforce.
class IUnitReinforceService {
 public:
  /// How many to use of each item id.
  using ItemCounts = OrderedMap<std::int64_t, int>;

  virtual ~IUnitReinforceService() = default;
  [[nodiscard]] virtual Model::UnitList RequestGetUnits() const = 0;
  /// The unit at every level of its rarity.
  [[nodiscard]] virtual Model::UnitList RequestGetUnits(const Unit::Model::Unit& unit) const = 0;
  [[nodiscard]] virtual Model::UnitLevelUpItemList RequestGetLevelUpItems() const = 0;
  [[nodiscard]] virtual std::vector<Model::UnitLevel> RequestUnitLevels(std::int64_t unitId) const = 0;
  [[nodiscard]] virtual std::optional<Model::UnitLevel> RequestUnitLevel(std::int64_t unitId, int level) const = 0;
  [[nodiscard]] virtual int RequestGetSkillLevelMax(const Unit::Model::Unit& unit) const = 0;
  [[nodiscard]] virtual std::vector<Model::UnitSkill> RequestGetUnitSkillLevels(const Unit::Model::Unit& unit) const = 0;
  [[nodiscard]] virtual Model::UnitClasses RequestGetUnitClasses() const = 0;
  [[nodiscard]] virtual std::optional<Unit::Model::ClassStatus> RequestGetUnitClassStatus(std::int64_t unitId, int classLevel,
                                                                                          int rarity) const = 0;
  [[nodiscard]] virtual std::vector<Unit::Model::Skills> RequestGetUnitSkills(std::int64_t unitId) const = 0;
  [[nodiscard]] virtual Model::UnitRarityPtr RequestUnitRarity(std::int64_t unitId, int rarity) const = 0;
  [[nodiscard]] virtual std::vector<Model::UnitRarityPtr> RequestUnitRarities(std::int64_t unitId) const = 0;

  /// An answer that names no unit is still a level-up made: `succeeded` gets the unit asked for, with no growth told.
  virtual void RequestLevelUp(Lifetime& lifetime, std::int64_t unitId, const ItemCounts& useItems,
                              Completion<Unit::Model::LevelUpResult> succeeded, Completion<> failed) = 0;
  /// Slot 1 is the active skill; 2 and 3 are the passives.
  virtual void RequestSkillLevelUp(Lifetime& lifetime, std::int64_t unitId, int skillLevel, int skillSlot, Completion<> succeeded,
                                   Completion<> failed) = 0;
  virtual void RequestClassLevelUp(Lifetime& lifetime, std::int64_t unitId, int classLevel, Completion<> succeeded,
                                   Completion<> failed) = 0;
};

/// The list from which the player picks whom to reinforce.
class IUnitSelectRenderable {
 public:
  virtual ~IUnitSelectRenderable() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetUnits(const Model::UnitList& units) = 0;
};

/// The reinforcement screen with all its tabs.
class IUnitReinforceRenderable {
 public:
  virtual ~IUnitReinforceRenderable() = default;
  virtual void Show(const Model::UnitPtr& unit) = 0;
  virtual void Hide() = 0;
  /// Loads every tab's model anew for the reinforced unit.
  virtual void UpdateUnit(const Model::UnitPtr& unit) = 0;
};

// The three tabs. Each `LevelUp` plays its presentation and then calls `onFinish`.

class IUnitLevelUpRenderable {
 public:
  virtual ~IUnitLevelUpRenderable() = default;
  virtual void UpdateView() = 0;
  virtual void LevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) = 0;
};

class ISkillLevelUpRenderable {
 public:
  virtual ~ISkillLevelUpRenderable() = default;
  virtual void UpdateView() = 0;
  virtual void LevelUp(Completion<> onFinish) = 0;
};

class IClassLevelUpRenderable {
 public:
  virtual ~IClassLevelUpRenderable() = default;
  virtual void SetUnit(const Model::UnitPtr& unit) = 0;
  virtual void UpdateView() = 0;
  virtual void LevelUp(Completion<> onFinish) = 0;
};

/// Tells what the player taps in the detail tab.
class IUnisonInfoObservable {
 public:
  virtual ~IUnisonInfoObservable() = default;
  [[nodiscard]] virtual Stream<Unit::Model::UnisonPtr> OnUnisonInfo() const = 0;
  [[nodiscard]] virtual Stream<std::string> OnVideoLinkTap() const = 0;
};

using IModalUnitLevelUpConfirmRenderable = App::Modal::IRenderable<Model::ModalUnitLevelUpConfirmParameters>;
using IModalSkillLevelUpConfirmRenderable = App::Modal::IRenderable<Model::ModalSkillLevelUpConfirmParameters>;
using IModalClassLevelUpConfirmRenderable = App::Modal::IRenderable<Model::ModalClassLevelUpConfirmParameters>;

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::UseCase
