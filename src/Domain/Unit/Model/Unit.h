#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Domain/Unit/Model/OutGameDeck.h"

namespace Vorlan::Domain::Unit::Model {

class Unit;
using UnitPtr = std::shared_ptr<Unit>;
using UnitList = std::vector<UnitPtr>;

/// A hero that the player owns or is shown. Always held by a `UnitPtr`; a reinforced hero is a new `Unit`.
class Unit final : public IOutGameDeckUnit, public std::enable_shared_from_this<Unit> {
 public:
  static constexpr int NoEventBonus = -1;

  Unit(Model::Profile profile, Model::Status status, Model::RarityStatus rarityStatus, Model::ClassStatus classStatus,
       Model::Skills skills, Model::Unisons unisons = {});

  [[nodiscard]] const Model::Profile& Profile() const override { return profile_; }
  [[nodiscard]] const Model::Status& Status() const { return status_; }
  [[nodiscard]] const Model::RarityStatus& RarityStatus() const { return rarityStatus_; }
  [[nodiscard]] const Model::ClassStatus& ClassStatus() const override { return classStatus_; }
  [[nodiscard]] const IStatus& TotalStatus() const override { return totalStatus_; }
  [[nodiscard]] const Model::Skills& Skills() const override { return skills_; }
  [[nodiscard]] const Model::Unisons& Unisons() const override { return unisons_; }

  [[nodiscard]] int EventBonus() const override { return eventBonus_; }
  void SetEventBonus(int percent) { eventBonus_ = percent; }

  void SetOpenAction(std::function<void(const UnitPtr&)> action) { openAction_ = std::move(action); }
  /// Asks for the unit's detail; does nothing without an open action.
  void Open();

 private:
  Model::Profile profile_;
  Model::Status status_;
  Model::RarityStatus rarityStatus_;
  Model::ClassStatus classStatus_;
  Model::Skills skills_;
  Model::Unisons unisons_;
  MultipleStatus totalStatus_;
  int eventBonus_ = NoEventBonus;
  std::function<void(const UnitPtr&)> openAction_;
};

/// Enough of a unit to show its icon or its figure.
struct UiUnitModel {
  Model::ResourceId ResourceId;
  UnitType UniType = UnitType::Melee;

  bool operator==(const UiUnitModel&) const = default;
};

}  // namespace Vorlan::Domain::Unit::Model
