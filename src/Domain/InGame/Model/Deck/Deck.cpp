#include "Domain/InGame/Model/Deck/Deck.h"

#include <algorithm>

#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

std::vector<Unit::Model::IOutGameDeckSlot> BareSlots(const std::vector<std::shared_ptr<Unit::Model::Unit>>& heroes) {
  std::vector<Unit::Model::IOutGameDeckSlot> slots;
  for (const auto& hero : heroes) slots.push_back({hero, {}});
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
  for (const auto& slot : deckSlots)
    units_.push_back(std::make_unique<DeckUnit>(time, slot, InDeckIndex(static_cast<int>(units_.size()))));
}

DeckUnit* Deck::Get(InDeckIndex index) const {
  const auto unit = std::ranges::find(units_, index, &DeckUnit::Index);
  return unit == units_.end() ? nullptr : unit->get();
}

TutorialDeck::TutorialDeck(const IInGameTime& time, const ITutorialDeckSettable& setting)
    : LentHeroes{setting.Get()}, Deck(time, BareSlots(heroes)) {}

std::shared_ptr<Unit::Model::Unit> TutorialDeck::LentUnit(InDeckIndex index) const {
  // The deck numbers its slots in the order of its heroes.
  const auto slot = static_cast<std::size_t>(index.Value());
  return index.Value() >= 0 && slot < heroes.size() ? heroes[slot] : nullptr;
}

}  // namespace Vorlan::Domain::InGame::Model
