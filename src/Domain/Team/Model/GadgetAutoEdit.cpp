/*
 * Fills empty gadget places from a ranked list of gadgets that the team does not carry. Passes
 * over that list go from the narrowest kind of target to leftovers, and each equipped gadget
 * leaves the list, so a run cannot equip the same entry twice.
 */
#include "Domain/Team/Model/GadgetAutoEdit.h"

#include <algorithm>

#include "Domain/Sorting.h"

namespace Vorlan::Domain::Team::Model {
namespace {

using Domain::Gadget::Model::TargetType;
using Gadget::Model::Gadget;

/// Fills the slot's empty places with the first candidates that `accepts`, and takes those off the list.
void Equip(Slot& slot, GadgetList& candidates, auto accepts) {
  for (const GadgetSlotPtr& place : slot.GadgetSlots()) {
    // The test for a unit must come before `accepts`, since `EquipMadeFor` reads the slot's unit
    // there.
    if (slot.IsEmpty() || !place->IsEmpty()) continue;
    const auto found = std::ranges::find_if(candidates, [&](const GadgetPtr& gadget) { return accepts(*gadget); });
    // What is accepted does not depend on the place, so the slot's later places would find nothing
    // either.
    if (found == candidates.end()) return;
    place->ReplaceGadget(*found);
    // Erasing invalidates `found`, so the gadget is equipped first.
    candidates.erase(found);
  }
}

void EquipMadeFor(Slot& slot, GadgetList& candidates, TargetType type) {
  Equip(slot, candidates, [&](const Gadget& gadget) {
    return gadget.MainSkill().TargetType == type && gadget.IsTargetUnit(slot.Unit()->Profile().UnitID);
  });
}

void EquipLeftovers(Slot& slot, GadgetList& candidates) {
  Equip(slot, candidates, [](const Gadget&) { return true; });
}

}  // namespace

void GadgetAutoEdit::Execute(Slot& slot, const Team& team) {
  GadgetList candidates = Candidates(team);
  // `All` is a pass of its own here, so a matching gadget of that kind goes before a higher-ranked
  // one that does not suit the unit.
  for (const TargetType type : {TargetType::UnitId, TargetType::UnitGroup, TargetType::Series, TargetType::All})
    EquipMadeFor(slot, candidates, type);
  EquipLeftovers(slot, candidates);
  edited_.OnNext();
}

void GadgetAutoEdit::Execute(Team& team) {
  GadgetList candidates = Candidates(team);
  // The type is the outer loop: the last slot gets its `UnitId` gadgets before the first slot may
  // take one by `UnitGroup`.
  for (const TargetType type : {TargetType::UnitId, TargetType::UnitGroup, TargetType::Series}) {
    for (const SlotPtr& slot : team.Slots()) EquipMadeFor(*slot, candidates, type);
  }
  for (const SlotPtr& slot : team.Slots()) EquipLeftovers(*slot, candidates);
  edited_.OnNext();
}

GadgetList GadgetAutoEdit::Candidates(const Team& team) const {
  GadgetList candidates = gadgets_;
  std::erase_if(candidates, [&](const GadgetPtr& gadget) {
    return std::ranges::any_of(team.Slots(),
                               [&](const SlotPtr& slot) { return !slot->IsEmpty() && slot->FindGadgetSlot(*gadget); });
  });
  SortBy(candidates, OrderType::Descending, &Gadget::SubSkillRankSum);
  return candidates;
}

}  // namespace Vorlan::Domain::Team::Model
