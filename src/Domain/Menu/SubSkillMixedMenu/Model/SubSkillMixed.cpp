/*
 * Filters the owned sub-skills by rarity and keeps the pick as a count for each registered id. Ids
 * are registered first, since changing a count never adds one.
 */
#include "Domain/Menu/SubSkillMixedMenu/Model/SubSkillMixed.h"

namespace Vorlan::Domain::Menu::SubSkillMixedMenu::Model {

GadgetSubSkillList SubSkillMixed::GetUserSubSkillsByRarity(GadgetSubSkillRank rarity) const {
  GadgetSubSkillList offered = owned_;
  // Works on a copy of the list, so `owned_` keeps the other rarities.
  std::erase_if(offered, [rarity](const auto& subSkill) { return subSkill->Rank != rarity || subSkill->Amount <= 0; });
  return offered;
}

int SubSkillMixed::SelectedSubSkillCount() const {
  int total = 0;
  for (const auto& [id, count] : picked_) total += count;
  return total;
}

int SubSkillMixed::GetSelectedSubSkillCount(int id) const {
  // An unregistered id and one with nothing picked both give 0.
  const int* count = picked_.Find(id);
  return count ? *count : 0;
}

bool SubSkillMixed::IsRollable() const {
  const int count = SelectedSubSkillCount();
  // 10 and 20 pieces pass; 0 and 15 do not.
  return count > 0 && count % RequiredToRollCount == 0;
}

void SubSkillMixed::RegisterSelectedSubSkill(const std::vector<int>& ids) {
  for (const int id : ids) picked_.TryAdd(id, 0);
}

void SubSkillMixed::ClearSelectedSubSkillMap(bool isValueInit) {
  if (!isValueInit) picked_ = {};
  for (auto& [id, count] : picked_) count = 0;
}

void SubSkillMixed::Change(int id, int by) {
  if (int* count = picked_.Find(id)) *count += by;
}

}  // namespace Vorlan::Domain::Menu::SubSkillMixedMenu::Model
