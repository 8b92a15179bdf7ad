/*
 * Assembles a unit from its parts and hands it to its open action on request.
 */
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Unit::Model {

// The total reads the members, since the parameters are already moved from; so `totalStatus_` must
// stay declared after them.
Unit::Unit(Model::Profile profile, Model::Status status, Model::RarityStatus rarityStatus, Model::ClassStatus classStatus,
           Model::Skills skills, Model::Unisons unisons)
    : profile_(std::move(profile)),
      status_(std::move(status)),
      rarityStatus_(std::move(rarityStatus)),
      classStatus_(std::move(classStatus)),
      skills_(std::move(skills)),
      unisons_(std::move(unisons)),
      totalStatus_(status_, rarityStatus_, classStatus_, skills_.ActiveSkill.Level, skills_.PassiveSkillLevels()) {}

void Unit::Open() {
  if (openAction_) openAction_(shared_from_this());
}

}  // namespace Vorlan::Domain::Unit::Model
