/*
 * Turns the deck slots chosen outside battle into the units of one battle. Each slot becomes a
 * `DeckUnit` numbered by its position, and `Get` finds units by that number. The tutorial deck
 * wraps bare heroes into slots without gadgets first, then takes the same path.
 */
#include "Domain/InGame/Model/Deck/Deck.h"

#include <algorithm>

namespace Vorlan::Domain::InGame::Model {

namespace {

std::vector<Unit::Model::IOutGameDeckSlot> BareSlots(const ITutorialDeckSettable& setting) {
  std::vector<Unit::Model::IOutGameDeckSlot> slots;
  // `Get` returns a fresh vector, so moving the heroes out of it leaves the setting untouched.
  for (auto& unit : setting.Get()) slots.push_back({std::move(unit), {}});
  return slots;
}

}  // namespace

DeckUnit::DeckUnit(const IInGameTime& time, const Unit::Model::IOutGameDeckSlot& slot, InDeckIndex index)
    : index_(index),
      resourceId_(slot.DeckUnit->Profile().ResourceId),
      unitName_(slot.DeckUnit->Profile().SummaryDetailName()),
      status_(*slot.DeckUnit),
      cost_(slot.DeckUnit->TotalStatus().Cost()),
      equippedGadgets_(slot.DeckGadgets),
      unisons_(slot.DeckUnit->Unisons()),
      coolTime_(time, slot.DeckUnit->TotalStatus().ReSortieCoolTime().Seconds()) {}

Deck::Deck(const IInGameTime& time, const std::vector<Unit::Model::IOutGameDeckSlot>& deckSlots) {
  // The size before each insertion is the next index: the first slot gets 0, the third 2.
  for (const auto& slot : deckSlots)
    units_.push_back(std::make_unique<DeckUnit>(time, slot, InDeckIndex(static_cast<int>(units_.size()))));
}

DeckUnit* Deck::Get(InDeckIndex index) const {
  const auto unit = std::ranges::find(units_, index, &DeckUnit::Index);
  return unit == units_.end() ? nullptr : unit->get();
}

TutorialDeck::TutorialDeck(const IInGameTime& time, const ITutorialDeckSettable& setting) : Deck(time, BareSlots(setting)) {}

}  // namespace Vorlan::Domain::InGame::Model
