#pragma once

#include <cstdint>

#include "Data/DataStore/User/CollectionStores.h"
#include "Data/Translation/Vocabulary.h"
#include "Domain/Team/Model/Teams.h"

namespace Vorlan::Data::Translation {

class Gadget;
class Unit;

/// Builds the player's teams. A unit or a gadget that cannot be built leaves its place empty.
class Team {
 public:
  Team(const Owned::Teams& teams, Domain::User::Model::IMainTeam& mainTeam, const Unit& units, const Gadget& gadgets)
      : teams_(teams), mainTeam_(mainTeam), units_(units), gadgets_(gadgets) {}

  [[nodiscard]] Domain::Team::Model::TeamsPtr TranslateUserTeams() const;
  [[nodiscard]] Domain::Team::Model::TeamPtr TranslateUserTeam(const Owned::Team& row) const;

  /// In percent: the sum of the members' bonuses, each of them whole already.
  [[nodiscard]] int TranslateTotalEventBonus(const Owned::Team& row, int buffUnitSettingGroupId) const;
  [[nodiscard]] int TranslateUnitEventBonus(std::int64_t unitId, int buffUnitSettingGroupId) const;

 private:
  [[nodiscard]] std::vector<Domain::Team::Model::GadgetSlotPtr> TranslateGadgetSlots(const Owned::Team::Slot& slot) const;

  const Owned::Teams& teams_;
  Domain::User::Model::IMainTeam& mainTeam_;
  const Unit& units_;
  const Gadget& gadgets_;
};

}  // namespace Vorlan::Data::Translation
