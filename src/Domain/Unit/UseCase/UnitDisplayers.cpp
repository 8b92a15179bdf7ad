/*
 * Fetches what a unit modal shows and opens the modal, or logs a warning when there is nothing.
 * The lookups by unit id all end in `OpenUnlessEmpty`; the skill ones first pass through
 * `GetSkills`, which picks one skill out of each set. Unit details need no lookup, as the unit
 * itself arrives by direct call or through a stream.
 */
#include "Domain/Unit/UseCase/UnitDisplayers.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Unit::UseCase {
namespace {

using Model::SkillType;

// Whatever is not special, active or the first passive counts as the second passive, so the type
// must be checked beforehand. `at` throws `std::out_of_range` when the set has too few passives.
const Model::Skill& SkillOf(const Model::Skills& skills, SkillType type) {
  if (type == SkillType::Special) return skills.SpecialSkill;
  if (type == SkillType::Active) return skills.ActiveSkill;
  return skills.PassiveSkillList.at(type == SkillType::Passive1 ? 0 : 1);
}

// Keeps the order of the sets: five skill levels give five entries, the first for level 1.
std::vector<Model::Skill> GetSkills(const std::vector<Model::Skills>& levels, SkillType type) {
  std::vector<Model::Skill> skills;
  for (const Model::Skills& level : levels) skills.push_back(SkillOf(level, type));
  return skills;
}

template <class Modal, class Entry>
void OpenUnlessEmpty(Modal& modal, std::vector<Entry> entries, std::int64_t unitId) {
  if (entries.empty()) return Log::Warning("There is nothing to show of unit {}.", unitId);
  modal.Do(std::move(entries));
}

}  // namespace

UnitDetailDisplayer::UnitDetailDisplayer(IUnitDetailRenderable& renderable, const IUnitObservable& units,
                                         const IUnitItemObservable& items)
    : modal_(renderable) {
  units.OnOpenUnitDetail().Subscribe(lifetime_, [this](const Model::UnitPtr& unit) { Do(unit); });
  // The flag makes the detail of a reward say that it shows the unit reinforced.
  units.OnOpenRewardUnitDetail().Subscribe(lifetime_, [this](const Model::UnitPtr& unit) { Do(unit, true); });
  items.OnOpenUnitDetail().Subscribe(lifetime_, [this](const Model::UnitPtr& unit) { Do(unit); });
}

void UnitDetailDisplayer::Do(const Model::UnitPtr& unit, bool isShowMaxReinforceText) {
  if (!unit) return Log::Warning("There is no unit whose detail could be shown.");
  modal_.Do(unit, isShowMaxReinforceText);
}

void UnisonUnitListDisplayer::Do(const Model::Unison& unison) {
  auto partners = units_.RequestGetUnisonUnits(unison.UnisonId());
  if (!partners) return Log::Warning("There is nothing to show of unison {}.", unison.UnisonId());
  modal_.Do(*std::move(partners));
}

void UnitArousalInfoDisplayer::Do(std::int64_t unitId) {
  OpenUnlessEmpty(modal_, units_.RequestGetUnitArousalStatus(unitId), unitId);
}

void UnitClassInfoDisplayer::Do(std::int64_t unitId, int rarity) {
  OpenUnlessEmpty(modal_, units_.RequestGetUnitClassStatuses(unitId, rarity), unitId);
}

void UnitSkillInfoDisplayer::Do(std::int64_t unitId, SkillType unitSkillType) {
  // Comes before the lookup because `SkillOf` would take an unknown number for the second passive.
  // The range rests on `Passive1` being the lowest type and `Special` the highest.
  if (unitSkillType < SkillType::Passive1 || unitSkillType > SkillType::Special) {
    Fail("Unexpected SkillType value in GetSkills method. unitSkillType: {}", ToNumber(unitSkillType));
  }
  OpenUnlessEmpty(modal_, GetSkills(units_.RequestGetUnitSkills(unitId), unitSkillType), unitId);
}

void UnitSpecialSkillInfoDisplayer::Do(std::int64_t unitId) {
  OpenUnlessEmpty(modal_, GetSkills(units_.RequestGetUnitSpecialSkills(unitId), SkillType::Special), unitId);
}

}  // namespace Vorlan::Domain::Unit::UseCase
