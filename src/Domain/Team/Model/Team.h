#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Domain/Team/Model/Slot.h"

namespace Vorlan::Domain::Team::Model {

class Team;
using TeamPtr = std::shared_ptr<Team>;

/// A formation of twelve slots, in which a unit or a gadget stands at most once. Edits are local until a use case sends the
/// team to the server. Always held by a `TeamPtr`, since a battle keeps it after its menu has gone.
class Team final : public Unit::Model::IOutGameDeck, public std::enable_shared_from_this<Team> {
 public:
  static constexpr int MaxSlotCount = 12;

  /// The slots are put in id order, and positions that they leave out become empty slots.
  Team(int id, bool isCurrent, std::string name, std::vector<SlotPtr> slots = {});

  [[nodiscard]] int ID() const override { return id_; }
  /// Whether this is the main team.
  [[nodiscard]] bool IsCurrent() const { return isCurrent_; }
  void SetIsCurrent(bool isCurrent) { isCurrent_ = isCurrent; }
  [[nodiscard]] const std::string& Name() const { return name_; }
  /// Does not notify.
  void SetName(std::string name) { name_ = std::move(name); }

  /// A slot's id is its index.
  [[nodiscard]] const std::vector<SlotPtr>& Slots() const { return slots_; }
  [[nodiscard]] std::vector<Unit::Model::OutGameDeckSlot> DeckSlots() const override;
  [[nodiscard]] bool IsEmpty() const;
  [[nodiscard]] int TotalPower() const;
  /// Null when the unit or the gadget is not in the team.
  [[nodiscard]] SlotPtr FindSlotByUnit(std::int64_t unitId) const;
  [[nodiscard]] SlotPtr FindSlotByGadget(const Gadget::Model::Gadget& gadget) const;
  /// Fires at least once for every change of a slot.
  [[nodiscard]] Stream<TeamPtr> OnChange() const { return changed_; }

  /// A unit that already stands elsewhere swaps places with the slot's; gadgets stay where they are. Null empties the slot.
  void ReplaceUnit(int slotID, UnitPtr afterUnit);
  void ReplaceEventBonus(int slotID, int eventBonus);
  /// Takes over the other team's units and gadgets, but not its name.
  void Copy(const Team& other);
  void Reset();

  /// Stops all notifications. The team stays readable.
  void Dispose();

 private:
  [[nodiscard]] Slot& SlotAt(int slotID) const;

  int id_;
  bool isCurrent_;
  std::string name_;
  std::vector<SlotPtr> slots_;
  Subject<TeamPtr> changed_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::Team::Model
