#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Domain/Unit/Model/Profile.h"
#include "Domain/Unit/Model/Skills.h"
#include "Domain/Unit/Model/Status.h"

namespace Vorlan::Domain::Unit::Model {

class Unison;

/// The unisons of a unit; empty when it has none.
struct Unisons {
  std::vector<std::shared_ptr<Unison>> UnisonList;
};

/// A unit as a battle's deck reads it.
class IOutGameDeckUnit {
 public:
  virtual ~IOutGameDeckUnit() = default;
  [[nodiscard]] virtual const Model::Profile& Profile() const = 0;
  [[nodiscard]] virtual const IStatus& TotalStatus() const = 0;
  [[nodiscard]] virtual const Model::Skills& Skills() const = 0;
  [[nodiscard]] virtual const Model::ClassStatus& ClassStatus() const = 0;
  [[nodiscard]] virtual const Model::Unisons& Unisons() const = 0;
  /// In percent.
  [[nodiscard]] virtual int EventBonus() const = 0;
};

/// An equipped gadget and the sub-skills set in it.
struct OutGameDeckGadget {
  int MainGadgetId = 0;
  std::vector<int> SubGadgetSkillIdList;

  bool operator==(const OutGameDeckGadget&) const = default;
};

/// A filled position of a deck.
struct OutGameDeckSlot {
  std::shared_ptr<const IOutGameDeckUnit> DeckUnit;
  std::vector<OutGameDeckGadget> DeckGadgets;
};

using IOutGameDeckGadget = OutGameDeckGadget;
using IOutGameDeckSlot = OutGameDeckSlot;

/// A team as the battle setup reads it.
class IOutGameDeck {
 public:
  virtual ~IOutGameDeck() = default;
  [[nodiscard]] virtual int ID() const = 0;
  /// The filled positions only, so an index here need not be the position in the team.
  [[nodiscard]] virtual std::vector<OutGameDeckSlot> DeckSlots() const = 0;
};

/// The event bonus of the whole deck, in percent. A hero without a bonus carries -1, which adds nothing.
[[nodiscard]] inline int TotalEventBonus(const IOutGameDeck& deck) {
  int total = 0;
  for (const OutGameDeckSlot& slot : deck.DeckSlots()) {
    if (slot.DeckUnit) total += std::max(0, slot.DeckUnit->EventBonus());
  }
  return total;
}

}  // namespace Vorlan::Domain::Unit::Model
