#pragma once

#include <utility>

#include "Domain/Team/Model/Slot.h"

namespace Vorlan::Domain::Team::Model {

enum class GadgetSortType { MainSkill, SubSkillRare, Series };

/// Orders the gadgets that are offered when the player equips a unit by hand.
class GadgetSort {
 public:
  void SetGadgetList(GadgetList gadgets) { gadgets_ = std::move(gadgets); }
  /// The unit being equipped, or null.
  void SetUnit(UnitPtr unit) { unit_ = std::move(unit); }
  GadgetSort& SetSortType(GadgetSortType type);

  /// Ties go by ascending id.
  [[nodiscard]] GadgetList GetGadgets() const;

 private:
  GadgetList gadgets_;
  UnitPtr unit_;
  GadgetSortType sortType_ = GadgetSortType::MainSkill;
};

using IGadgetSort = GadgetSort;

}  // namespace Vorlan::Domain::Team::Model
