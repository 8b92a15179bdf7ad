/*
 * Shapes the server's answers to levelling up units and to mixing sub-skills: each answer wraps a
 * data record in `ApiResponse`, and that record holds one list of entries.
 */
#pragma once

#include "Data/Api/Response/CommonRecords.h"
#include "Data/Api/Response/JsonResponseBase.h"

namespace Vorlan::Data::Api::Response {

struct LevelUpData {
  std::vector<UnitGrowth> Units;
  VORLAN_FIELDS(Units)
};
using LevelUpApiResponse = ApiResponse<LevelUpData>;

struct AddGadgetSubSkill {
  int GadgetSubSkillId = 0;
  int Amount = 0;
  VORLAN_FIELDS(GadgetSubSkillId, Amount)
};

struct SubSkillMixData {
  std::vector<AddGadgetSubSkill> AddGadgetSubSkills;
  VORLAN_FIELDS(AddGadgetSubSkills)
};
using SubSkillMixApiResponse = ApiResponse<SubSkillMixData>;

}  // namespace Vorlan::Data::Api::Response
