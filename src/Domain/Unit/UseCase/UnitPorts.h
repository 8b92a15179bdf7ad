#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Unit/Model/Unison.h"
#include "Domain/Unit/Model/UnitRecords.h"

namespace Vorlan::Domain::Unit::UseCase {

/// Units as the player owns them and as previews, built anew at each call. What cannot be built is null, or left out of a list.
class IUnitService {
 public:
  virtual ~IUnitService() = default;
  [[nodiscard]] virtual Model::UnitPtr RequestGetUnit(std::int64_t unitId, int level, int rarity, int classLevel,
                                                      int activeSkillLevel, int passiveSkillLevel1, int passiveSkillLevel2,
                                                      DateTime createdAt) const = 0;
  [[nodiscard]] virtual Model::UnitPtr RequestGetUserUnit(std::int64_t unitId) const = 0;
  [[nodiscard]] virtual Model::UnitList RequestGetUserUnits() const = 0;
  /// Every unit that has the unison, owned or not.
  [[nodiscard]] virtual std::optional<Model::UnisonUnits> RequestGetUnisonUnits(int unisonId) const = 0;
  /// The unit at each rarity, from 1 up.
  [[nodiscard]] virtual Model::UnitList RequestGetUnitArousalStatus(std::int64_t unitId) const = 0;
  [[nodiscard]] virtual Model::UnitPtr RequestGetUnitMaxArousalStatus(std::int64_t unitId) const = 0;
  [[nodiscard]] virtual Model::UnitPtr RequestGetUnitGachaPickUpStatus(std::int64_t unitId) const = 0;
  /// Its `Open` asks for the reward's form of the detail.
  [[nodiscard]] virtual Model::UnitPtr RequestGetRewardUnitStatus(std::int64_t unitId) const = 0;
  /// One for each skill level, from 1 up.
  [[nodiscard]] virtual std::vector<Model::Skills> RequestGetUnitSkills(std::int64_t unitId) const = 0;
  /// One for each rarity, from 1 up.
  [[nodiscard]] virtual std::vector<Model::Skills> RequestGetUnitSpecialSkills(std::int64_t unitId) const = 0;
  /// In percent.
  [[nodiscard]] virtual int RequestUnitEventBonus(std::int64_t unitId, int buffUnitSettingGroupId) const = 0;
  /// Changes this object alone.
  virtual void RequestUpdateUnitEventBonus(Model::Unit& unit, int eventBonus) const = 0;
  /// One for each level of the unit's class.
  [[nodiscard]] virtual std::vector<Model::ClassStatus> RequestGetUnitClassStatuses(std::int64_t unitId, int rarity) const = 0;
  /// These two count the level itself too.
  [[nodiscard]] virtual bool HasUnitsWithSkillLevelHigher(int skillLevel) const = 0;
  [[nodiscard]] virtual bool HasUnitsWithClassLevelHigher(int classLevel) const = 0;
};

/// What the last answers left to announce. A list is handed out once, and may be empty even though its `Has` was true.
class ILocalDataService {
 public:
  virtual ~ILocalDataService() = default;
  [[nodiscard]] virtual bool HasNewUnits() const = 0;
  virtual std::vector<Model::NewUnit> GetNewUnits() = 0;
  /// The announcement of a unit, whether or not one waits. Its `Unit` is none when the player does not own that unit; so it is in
  /// the lists for what is not owned.
  [[nodiscard]] virtual Model::NewUnit GetNewUnit(std::int64_t unitId) const = 0;
  [[nodiscard]] virtual bool HasUnitAwakingConvertItems() const = 0;
  virtual std::vector<Model::UnitAwakingConvertItem> GetUnitAwakingConvertItems() = 0;
  [[nodiscard]] virtual bool HasUnitAwakingLevelUps() const = 0;
  virtual std::vector<Model::UnitAwakingLevelUp> GetUnitAwakingLevelUps() = 0;
  [[nodiscard]] virtual bool HasGadgetLevelUps() const = 0;
  virtual std::vector<Gadget::Model::GadgetLevelUp> GetGadgetLevelUps() = 0;
  [[nodiscard]] virtual bool HasConvertGadgets() const = 0;
  virtual std::vector<Gadget::Model::ConvertGadget> GetConvertGadgets() = 0;
};

/// Tells of the units on which `Open` is called.
class IUnitObservable {
 public:
  virtual ~IUnitObservable() = default;
  [[nodiscard]] virtual Stream<Model::UnitPtr> OnOpenUnitDetail() const = 0;
  [[nodiscard]] virtual Stream<Model::UnitPtr> OnOpenRewardUnitDetail() const = 0;
};

/// Tells of the units that the player taps among items.
class IUnitItemObservable {
 public:
  virtual ~IUnitItemObservable() = default;
  [[nodiscard]] virtual Stream<Model::UnitPtr> OnOpenUnitDetail() const = 0;
};

/// Tells of the unisons that the player taps in a unit's detail.
class IUnitDetailUnisonInfoObservable {
 public:
  virtual ~IUnitDetailUnisonInfoObservable() = default;
  [[nodiscard]] virtual Stream<Model::UnisonPtr> OnUnisonInfo() const = 0;
};

class IUnitListObservable {
 public:
  virtual ~IUnitListObservable() = default;
  [[nodiscard]] virtual Stream<> OnShow() const = 0;
  [[nodiscard]] virtual Stream<> OnHide() const = 0;
};

/// The list from which the player picks a unit.
class IUnitListRenderable {
 public:
  virtual ~IUnitListRenderable() = default;
  virtual void Show(const Model::UnitList& units) = 0;
  /// Makes the list of these units, hidden, while the screen before it shows: a showing of the same units without a unit to take
  /// out takes it up rather than make it anew.
  virtual void Ready(const Model::UnitList& units) = 0;
  /// Marks the unit whose pick takes it out of its slot; null for none.
  virtual void SetRemoveUnit(const Model::UnitPtr& unit) = 0;
  virtual void Hide() = 0;
};

/// The sort buttons above a unit list.
class ISortButton {
 public:
  virtual ~ISortButton() = default;
  virtual void ResetSort() = 0;
};

/// What a pick in the unit list leads to.
class IUnitSelect {
 public:
  virtual ~IUnitSelect() = default;
  virtual void Do(const Model::UnitPtr& unit) = 0;
};

}  // namespace Vorlan::Domain::Unit::UseCase
