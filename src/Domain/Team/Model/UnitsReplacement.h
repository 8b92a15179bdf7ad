#pragma once

#include <utility>

#include "Domain/Team/Model/Slot.h"

namespace Vorlan::Domain::Team::Model {

/// What the player has picked so far while changing the unit of a slot.
class UnitsReplacement {
 public:
  void SetSelectSlot(SlotPtr slot) { slot_ = std::move(slot); }
  void SetAfterUnit(UnitPtr unit) { afterUnit_ = std::move(unit); }

  /// 0 while no slot is selected.
  [[nodiscard]] int SelectSlotID() const { return slot_ ? slot_->ID() : 0; }
  [[nodiscard]] UnitPtr BeforeUnit() const { return slot_ ? slot_->Unit() : nullptr; }
  [[nodiscard]] UnitPtr AfterUnit() const { return afterUnit_; }

  [[nodiscard]] bool IsSameUnit() const {
    const UnitPtr before = BeforeUnit();
    return before && afterUnit_ ? before->Profile().UnitID == afterUnit_->Profile().UnitID : before == afterUnit_;
  }

  /// What goes into the slot: picking the unit that already stands there takes it out.
  [[nodiscard]] UnitPtr ReplaceUnit() const { return IsSameUnit() ? nullptr : afterUnit_; }

 private:
  SlotPtr slot_;
  UnitPtr afterUnit_;
};

/// The slot whose gadgets the player is editing.
class SelectedSlot {
 public:
  [[nodiscard]] const SlotPtr& Slot() const { return slot_; }
  void SetSlot(SlotPtr slot) { slot_ = std::move(slot); }

 private:
  SlotPtr slot_;
};

using IUnitsReplacement = UnitsReplacement;
using ISelectedSlot = SelectedSlot;

}  // namespace Vorlan::Domain::Team::Model
