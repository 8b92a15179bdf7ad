/*
 * Returns a sorted copy of the gadget list for the chosen key; the stored list keeps its order.
 */
#include "Domain/Team/Model/GadgetSort.h"

#include "Domain/Sorting.h"

namespace Vorlan::Domain::Team::Model {

GadgetSort& GadgetSort::SetSortType(GadgetSortType type) {
  sortType_ = type;
  return *this;
}

GadgetList GadgetSort::GetGadgets() const {
  using Gadget::Model::Gadget;
  const auto sorted = [this](OrderType order, auto key) {
    GadgetList gadgets = gadgets_;
    // The sort by id must come first: the second sort is stable and leaves equal keys in id order,
    // even when it descends.
    SortBy(gadgets, OrderType::Ascending, &Gadget::Id);
    SortBy(gadgets, order, key);
    return gadgets;
  };
  // A yes-or-no key: descending puts the suitable gadgets first. Without a unit all are equal and
  // id order remains.
  const auto suitsUnit = [this](const GadgetPtr& gadget) { return unit_ && gadget->IsTargetUnit(unit_->Profile().UnitID); };
  switch (sortType_) {
    case GadgetSortType::MainSkill:
      return sorted(OrderType::Descending, suitsUnit);
    case GadgetSortType::SubSkillRare:
      return sorted(OrderType::Descending, &Gadget::SubSkillRankSum);
    case GadgetSortType::Series:
      return sorted(OrderType::Ascending, &Gadget::SeriesId);
  }
  return gadgets_;
}

}  // namespace Vorlan::Domain::Team::Model
