/*
 * Holds the unit and gadgets of one position and reports their changes. A change in a gadget place
 * reaches the slot's own stream through the subscription made in the constructor, so listeners
 * need to watch only the slot.
 */
#include "Domain/Team/Model/Slot.h"

#include <algorithm>

namespace Vorlan::Domain::Team::Model {
namespace {

std::vector<GadgetSlotPtr> EmptyGadgetSlots() {
  std::vector<GadgetSlotPtr> slots;
  for (int id = 0; id < Slot::GadgetSlotCount; ++id) slots.push_back(std::make_shared<GadgetSlot>(id));
  return slots;
}

}  // namespace

void GadgetSlot::ReplaceGadget(GadgetPtr gadget) {
  // Set before the event, so that listeners read the new gadget.
  gadget_ = std::move(gadget);
  changed_.OnNext(shared_from_this());
}

Slot::Slot(int id) : Slot(id, nullptr, EmptyGadgetSlots()) {}

Slot::Slot(int id, UnitPtr unit, std::vector<GadgetSlotPtr> gadgetSlots)
    : id_(id), unit_(std::move(unit)), gadgetSlots_(std::move(gadgetSlots)) {
  for (const auto& gadgetSlot : gadgetSlots_) gadgetSlot->OnChange().Subscribe(lifetime_, [this] { Notify(); });
}

void Slot::ReplaceUnit(UnitPtr unit) {
  unit_ = std::move(unit);
  // Swapping one unit for another keeps the gadgets; only removal clears them.
  if (IsEmpty()) ResetGadgets();
  Notify();
}

void Slot::ResetGadgets() {
  // Places that are already empty fire too. With three places, a reset gives four slot events: one
  // through each place and one from the call below.
  for (const auto& gadgetSlot : gadgetSlots_) gadgetSlot->ReplaceGadget(nullptr);
  Notify();
}

void Slot::ReplaceGadget(int gadgetSlotID, GadgetPtr gadget) {
  const auto found = std::ranges::find(gadgetSlots_, gadgetSlotID, &GadgetSlot::ID);
  if (IsEmpty() || found == gadgetSlots_.end()) return;
  (*found)->ReplaceGadget(std::move(gadget));
  Notify();
}

GadgetSlotPtr Slot::FindGadgetSlot(const Gadget::Model::Gadget& gadget) const {
  for (const auto& gadgetSlot : gadgetSlots_) {
    if (!gadgetSlot->IsEmpty() && gadgetSlot->Gadget()->Id() == gadget.Id()) return gadgetSlot;
  }
  return nullptr;
}

}  // namespace Vorlan::Domain::Team::Model
