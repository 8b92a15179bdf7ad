/*
 * Sends the two gadget requests through their connectors and scans the owned gadgets for one that
 * reaches a bound. Equipping reports bare success or failure, while mixing first turns the
 * server's answer into translated sub-skills for the caller.
 */
#include "Data/Repository/Player/GadgetRepositories.h"

#include <algorithm>

#include "Data/Api/Connector/UnitApis.h"
#include "Data/Repository/Translating.h"
#include "Data/Translation/Rows.h"

namespace Vorlan::Data::Repository {

bool GadgetRepository::HasAttachmentsWithRarityHigher(int rarity) const {
  return std::ranges::any_of(owned_.GetList(), [rarity](const auto& gadget) { return gadget->Level.Value() >= rarity; });
}

void GadgetRepository::RequestEquipGadgetSubSkill(Lifetime& lifetime, int gadgetId, int subSkillId, int slotId,
                                                  Completion<> succeeded, Completion<> failed) {
  api_.EquipGadgetSubSkill(lifetime, {gadgetId, subSkillId, slotId}, succeeded, failed);
}

void SubSkillMixedRepository::RequestSubSkillMix(Lifetime& lifetime, int rarity, const OrderedMap<int, int>& useSubSkillMap,
                                                 Completion<GadgetModel::GadgetSubSkillList> succeeded, Completion<> failed) {
  Api::PostParameter::SubSkillMix form{.Rarity = rarity};
  // The map's order is kept in the form: {5: 2, 9: 1} is sent as the items {5, 2} and {9, 1}.
  for (const auto& [subSkillId, amount] : useSubSkillMap) form.UseItems.Items.push_back({subSkillId, amount});
  // This runs when the answer arrives and reads `gadgets_` through `this`, so the repository has
  // to exist until then.
  const auto drawn = [this](const Api::Response::SubSkillMixData& result) {
    return Translation::TranslateEach(result.AddGadgetSubSkills, [this](const auto& added) {
      return gadgets_.TranslateGadgetSubSkill(added.GadgetSubSkillId);
    });
  };
  api_.RequestSubSkillMix(lifetime, form, Translating(drawn, succeeded, failed), failed);
}

}  // namespace Vorlan::Data::Repository
