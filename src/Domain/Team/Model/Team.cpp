/*
 * Keeps twelve slots in id order, passes their events on as its own, and turns them into the deck
 * form that `IOutGameDeck` asks for. Edits go through the slots, whose own rules about missing
 * units and gadgets therefore hold here too.
 */
#include "Domain/Team/Model/Team.h"

#include <algorithm>

#include "Core/Log.h"
#include "Domain/Arithmetic.h"

namespace Vorlan::Domain::Team::Model {
namespace {

using Unit::Model::OutGameDeckGadget;
using Unit::Model::OutGameDeckSlot;

OutGameDeckGadget ToDeckGadget(const Gadget::Model::Gadget& gadget) {
  OutGameDeckGadget result{gadget.Id()};
  // Empty sub-skill slots are skipped, so a position in the list need not be the slot's position.
  for (const auto& slot : gadget.SubSkillSlots()) {
    if (!slot.IsEmpty()) result.SubGadgetSkillIdList.push_back(slot.SubSkill->GadgetSubSkillId);
  }
  return result;
}

// The slot must have a unit; `DeckSlots` filters out the others.
OutGameDeckSlot ToDeckSlot(const Slot& slot) {
  OutGameDeckSlot result{slot.Unit()};
  for (const auto& gadgetSlot : slot.GadgetSlots()) {
    if (!gadgetSlot->IsEmpty()) result.DeckGadgets.push_back(ToDeckGadget(*gadgetSlot->Gadget()));
  }
  return result;
}

GadgetPtr GadgetAt(const Slot& slot, int gadgetSlotID) {
  const auto found = std::ranges::find(slot.GadgetSlots(), gadgetSlotID, &GadgetSlot::ID);
  return found == slot.GadgetSlots().end() ? nullptr : (*found)->Gadget();
}

}  // namespace

Team::Team(int id, bool isCurrent, std::string name, std::vector<SlotPtr> slots)
    : id_(id), isCurrent_(isCurrent), name_(std::move(name)) {
  for (int slotID = 0; slotID < MaxSlotCount; ++slotID) {
    // Slots 3 and 0, given in that order, end up at indices 0 and 3, and the other ten are
    // created. Of two slots with the same id the first is used, and one with an id outside 0 to 11
    // is dropped.
    const auto given = std::ranges::find(slots, slotID, &Slot::ID);
    slots_.push_back(given == slots.end() ? std::make_shared<Slot>(slotID) : *given);
    slots_.back()->OnChange().Subscribe(lifetime_, [this] { changed_.OnNext(shared_from_this()); });
  }
}

std::vector<OutGameDeckSlot> Team::DeckSlots() const {
  std::vector<OutGameDeckSlot> deck;
  for (const auto& slot : slots_) {
    if (!slot->IsEmpty()) deck.push_back(ToDeckSlot(*slot));
  }
  return deck;
}

bool Team::IsEmpty() const { return std::ranges::all_of(slots_, &Slot::IsEmpty); }

int Team::TotalPower() const {
  int power = 0;
  for (const auto& slot : slots_) {
    // Sums wrap around instead of running into signed overflow, which would be undefined.
    if (!slot->IsEmpty()) power = WrappingAdd(power, slot->Unit()->TotalStatus().TotalPower());
    for (const auto& gadgetSlot : slot->GadgetSlots()) {
      if (!gadgetSlot->IsEmpty()) power = WrappingAdd(power, gadgetSlot->Gadget()->TotalPower());
    }
  }
  return power;
}

SlotPtr Team::FindSlotByUnit(std::int64_t unitId) const {
  const auto found = std::ranges::find_if(
      slots_, [&](const SlotPtr& slot) { return !slot->IsEmpty() && slot->Unit()->Profile().UnitID == unitId; });
  return found == slots_.end() ? nullptr : *found;
}

SlotPtr Team::FindSlotByGadget(const Gadget::Model::Gadget& gadget) const {
  const auto found = std::ranges::find_if(slots_, [&](const SlotPtr& slot) { return slot->FindGadgetSlot(gadget) != nullptr; });
  return found == slots_.end() ? nullptr : *found;
}

void Team::ReplaceUnit(int slotID, UnitPtr afterUnit) {
  Slot& target = SlotAt(slotID);
  // The former slot takes over the target's unit before the target is overwritten. With A in slot
  // 2 and B in slot 5, putting A into 5 first gives B to 2. If slot 5 was empty, slot 2 receives
  // null and so loses its gadgets as well.
  if (const SlotPtr former = afterUnit ? FindSlotByUnit(afterUnit->Profile().UnitID) : nullptr)
    former->ReplaceUnit(target.Unit());
  target.ReplaceUnit(std::move(afterUnit));
}

void Team::ReplaceEventBonus(int slotID, int eventBonus) {
  // Changes the unit object itself, which everyone holding the pointer sees. The slot does not
  // fire for it, and an empty slot is skipped.
  if (const UnitPtr& unit = SlotAt(slotID).Unit()) unit->SetEventBonus(eventBonus);
}

void Team::Copy(const Team& other) {
  for (const auto& slot : slots_) {
    const Slot& source = other.SlotAt(slot->ID());
    // The unit goes first, because a slot without one ignores gadgets. A place that the source
    // lacks is emptied, since `GadgetAt` gives null for it.
    slot->ReplaceUnit(source.Unit());
    for (const auto& gadgetSlot : slot->GadgetSlots()) slot->ReplaceGadget(gadgetSlot->ID(), GadgetAt(source, gadgetSlot->ID()));
  }
}

void Team::Reset() {
  for (const auto& slot : slots_) slot->ReplaceUnit(nullptr);
}

void Team::Dispose() {
  // Ends the subscriptions to the slots before the streams themselves are disposed of.
  lifetime_.End();
  changed_.Dispose();
  for (const auto& slot : slots_) slot->Dispose();
}

Slot& Team::SlotAt(int slotID) const {
  // The index below relies on the constructor having put each slot at the index equal to its id.
  if (slotID < 0 || slotID >= MaxSlotCount) Fail("Team {} has no slot {}.", id_, slotID);
  return *slots_[static_cast<std::size_t>(slotID)];
}

}  // namespace Vorlan::Domain::Team::Model
