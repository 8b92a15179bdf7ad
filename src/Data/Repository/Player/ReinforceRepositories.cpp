#include "Data/Repository/Player/ReinforceRepositories.h"

#include "Data/Api/Connector/UnitApis.h"
#include "Data/Repository/Translating.h"

namespace Vorlan::Data::Repository {
namespace {

UnitModel::LevelUpResult FirstGrowth(const Api::Response::LevelUpData& result) {
  if (result.Units.empty()) Fail("The answer to a level-up names no unit.");
  const Api::Response::UnitGrowth& unit = result.Units.front();
  return {unit.UnitId, unit.BeforeLevel, unit.AfterLevel, unit.BeforeExp, unit.AfterExp};
}

}  // namespace

void UnitLevelRepository::RequestLevelUp(Lifetime& lifetime, std::int64_t unitId, const OrderedMap<std::int64_t, int>& useItems,
                                         Completion<UnitModel::LevelUpResult> succeeded, Completion<> failed) {
  Api::PostParameter::LevelUp form{.UnitId = unitId};
  for (const auto& [itemId, amount] : useItems) form.UnitLevelItems.Items.push_back({itemId, amount});
  // An answer is a level-up made, even one that names no unit: the items are spent, and the caller must show the unit as the
  // stores now hold it rather than offer the same pick again.
  const Completion<> unnamed = [succeeded, unitId] {
    if (succeeded) succeeded({.UnitId = unitId});
  };
  api_.LevelUpUnit(lifetime, form, Translating(FirstGrowth, succeeded, unnamed), failed);
}

void SkillLevelRepository::RequestSkillLevelUp(Lifetime& lifetime, std::int64_t unitId, int skillLevel, int skillSlot,
                                               Completion<> succeeded, Completion<> failed) {
  api_.LevelUpUnitSkill(lifetime, {unitId, skillLevel, skillSlot}, succeeded, failed);
}

void ClassLevelRepository::RequestClassLevelUp(Lifetime& lifetime, std::int64_t unitId, int classLevel, Completion<> succeeded,
                                               Completion<> failed) {
  api_.LevelUpUnitClass(lifetime, {unitId, classLevel}, succeeded, failed);
}

}  // namespace Vorlan::Data::Repository
