#pragma once

#include <utility>

#include "Domain/Team/Model/Team.h"

namespace Vorlan::Domain::Team::Model {

/// Fills empty gadget slots with the owned gadgets that suit their units best. Equipped gadgets never move.
class GadgetAutoEdit {
 public:
  /// All gadgets that the player owns.
  void SetGadgets(GadgetList gadgets) { gadgets_ = std::move(gadgets); }

  /// Equips one slot of the team.
  void Execute(Slot& slot, const Team& team);
  /// Equips every unit, so that each gets the gadgets made for it before anyone takes leftovers.
  void Execute(Team& team);
  /// Fires after every run, even one that equipped nothing.
  [[nodiscard]] Stream<> OnAutoEdit() const { return edited_; }

 private:
  /// The gadgets that the team does not carry, those with the best sub-skills first.
  [[nodiscard]] GadgetList Candidates(const Team& team) const;

  GadgetList gadgets_;
  Subject<> edited_;
};

using IGadgetAutoEdit = GadgetAutoEdit;
using IGadgetAutoEditObserbable = const GadgetAutoEdit;

}  // namespace Vorlan::Domain::Team::Model
