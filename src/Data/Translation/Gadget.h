/*
 * Declares the translator that joins master tables, the player's owned rows and the records of
 * what was already seen into gadget models. Callers pass ids or ask for whole lists; the private
 * overloads take the row or the values already read from it. All methods are const and build their
 * models anew on each call.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Data/DataStore/Master/GadgetTables.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/Translation/Unit/ShowUnit.h"
#include "Domain/Gadget/Model/Gadget.h"
#include "Domain/Unit/Model/Profile.h"
#include "Domain/User/Model/UserCollections.h"

namespace Vorlan::Data::Translation {

// A forward declaration is enough, as `Sources` holds only a reference to it.
class UnitProfile;

/// Builds gadgets and sub-skills. A missing row is logged and gives null, and a list leaves out what cannot be built.
class Gadget {
 public:
  // Bundles the dependencies so that the constructor takes one argument. The struct itself may be
  // a temporary, but the objects it refers to must outlive the `Gadget`.
  struct Sources {
    const Master::Gadgets& gadgets;
    const Master::GadgetSkills& skills;
    const Master::GadgetSkillEffectGroups& skillEffects;
    const Master::GadgetSubSkills& subSkills;
    const Master::GadgetSubSkillEffectGroups& subSkillEffects;
    const Master::Series& series;
    const Owned::Gadgets& ownedGadgets;
    const Owned::GadgetSubSkills& ownedSubSkills;
    // The two `seen` sources decide `IsNew`: what is not registered there is new.
    const Domain::User::Model::IUserGadgets& seenGadgets;
    const Domain::User::Model::IUserSubSkills& seenSubSkills;
    const ShowUnit& showUnit;
    const UnitProfile& profiles;
    const IClock& clock;
  };

  explicit Gadget(const Sources& sources) : from_(sources) {}

  /// The gadget as it is on being obtained: at rank 1, without sub-skills.
  [[nodiscard]] GadgetModel::GadgetPtr TranslateGadget(int gadgetId) const;
  [[nodiscard]] GadgetModel::GadgetPtr TranslateUserGadget(int gadgetId) const;
  [[nodiscard]] GadgetModel::GadgetList TranslateUserGadgets() const;

  // The default amount of 0 is what a sub-skill sitting in a gadget's slot gets.
  [[nodiscard]] GadgetModel::GadgetSubSkillPtr TranslateGadgetSubSkill(int subSkillId, int amount = 0) const;
  /// The owned sub-skills with their amounts.
  [[nodiscard]] GadgetModel::GadgetSubSkillList TranslateGadgetSubSkills() const;

 private:
  using SubSkillIds = std::array<int, 3>;

  [[nodiscard]] GadgetModel::GadgetPtr TranslateUserGadget(const Owned::Gadget& row) const;
  [[nodiscard]] GadgetModel::GadgetPtr TranslateGadget(int gadgetId, int rank, const SubSkillIds& subSkillIds,
                                                       DateTime createdAt) const;
  // Empty when the skill has no row for this rank or its effect group has no effects.
  [[nodiscard]] std::optional<GadgetModel::GadgetMainSkill> TranslateMainSkill(const Master::GadgetRow& gadget, int rank) const;
  [[nodiscard]] std::vector<GadgetModel::Slot> TranslateSlots(int rank, const SubSkillIds& subSkillIds) const;
  [[nodiscard]] std::vector<UnitModel::Profile> GetTargetUnits(const Master::GadgetRow& gadget) const;
  // The order is that of `ShowUnit`'s list, and no match gives an empty result.
  [[nodiscard]] Master::Units::Rows TargetRows(const Master::GadgetRow& gadget) const;

  Sources from_;
};

}  // namespace Vorlan::Data::Translation
