#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Team::Model {

using Gadget::Model::GadgetList;
using Gadget::Model::GadgetPtr;
using Unit::Model::UnitList;
using Unit::Model::UnitPtr;

class GadgetSlot;
class Slot;
using GadgetSlotPtr = std::shared_ptr<GadgetSlot>;
using SlotPtr = std::shared_ptr<Slot>;

/// One of the places for a gadget in a team's slot. Always held by a `GadgetSlotPtr`.
class GadgetSlot : public std::enable_shared_from_this<GadgetSlot> {
 public:
  explicit GadgetSlot(int id, GadgetPtr gadget = nullptr) : id_(id), gadget_(std::move(gadget)) {}

  [[nodiscard]] int ID() const { return id_; }
  [[nodiscard]] const GadgetPtr& Gadget() const { return gadget_; }
  [[nodiscard]] bool IsEmpty() const { return gadget_ == nullptr; }
  [[nodiscard]] Stream<GadgetSlotPtr> OnChange() const { return changed_; }

  /// Null empties the place.
  void ReplaceGadget(GadgetPtr gadget);
  void Dispose() { changed_.Dispose(); }

 private:
  int id_;
  GadgetPtr gadget_;
  Subject<GadgetSlotPtr> changed_;
};

/// One position of a team: a unit and its gadgets. Without a unit it takes no gadgets. Always held by a `SlotPtr`.
class Slot : public std::enable_shared_from_this<Slot> {
 public:
  static constexpr int GadgetSlotCount = 3;

  /// An empty position.
  explicit Slot(int id);
  Slot(int id, UnitPtr unit, std::vector<GadgetSlotPtr> gadgetSlots);

  [[nodiscard]] int ID() const { return id_; }
  [[nodiscard]] const UnitPtr& Unit() const { return unit_; }
  [[nodiscard]] const std::vector<GadgetSlotPtr>& GadgetSlots() const { return gadgetSlots_; }
  [[nodiscard]] bool IsEmpty() const { return unit_ == nullptr; }
  /// Fires at least once for every change of the unit or a gadget.
  [[nodiscard]] Stream<SlotPtr> OnChange() const { return changed_; }

  /// Null removes the unit and its gadgets.
  void ReplaceUnit(UnitPtr unit);
  void ResetGadgets();
  /// Does nothing without a unit, or for an unknown id.
  void ReplaceGadget(int gadgetSlotID, GadgetPtr gadget);
  /// The place that holds a gadget of the same id, or null.
  [[nodiscard]] GadgetSlotPtr FindGadgetSlot(const Gadget::Model::Gadget& gadget) const;

  void Dispose() { changed_.Dispose(); }

 private:
  void Notify() { changed_.OnNext(shared_from_this()); }

  int id_;
  UnitPtr unit_;
  std::vector<GadgetSlotPtr> gadgetSlots_;
  Subject<SlotPtr> changed_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::Team::Model
