/*
 * Sorts the heroes of a roll into the groups that get an awakening display. The groups hold
 * pointers into `GachaItems`, so they are valid only while that vector is unchanged.
 */
#include "Domain/Menu/GachaMenu/Model/GachaResult.h"

#include <algorithm>
#include <set>

namespace Vorlan::Domain::Menu::GachaMenu::Model {

namespace {

GachaResult::Targets HeroesWhere(const std::vector<GachaItem>& items, auto predicate) {
  GachaResult::Targets targets;
  for (const GachaItem& item : items) {
    if (!item.IsItem() && predicate(item)) targets.push_back(&item);
  }
  return targets;
}

}  // namespace

GachaResult::Targets GachaResult::GetAwakingGaugeTargets() const {
  std::set<std::int64_t> taken;
  // The amount is tested first, so an entry without stones does not use up its hero's place in
  // `taken`.
  return HeroesWhere(GachaItems,
                     [&](const GachaItem& item) { return item.RarityItemAmount() > 0 && taken.insert(item.UnitId()).second; });
}

GachaResult::Targets GachaResult::GetAwakingStoneTargets() const {
  return HeroesWhere(GachaItems, [this](const GachaItem& item) {
    // The hero must also have a record in `UnitRarityItemAmounts`; a null pointer drops the entry.
    return !item.IsNew && item.RarityItemAmount() > 0 && GetRarityItemAmount(item.UnitId());
  });
}

GachaResult::Targets GachaResult::GetAwakingStoneEffectTargets() const {
  Targets targets = GetAwakingStoneTargets();
  // Compares addresses, as both lists point into the same vector. If one hero comes three times as
  // a duplicate with stones, the first entry is the gauge and the other two remain.
  for (const GachaItem* gauge : GetAwakingGaugeTargets()) std::erase(targets, gauge);
  return targets;
}

GachaResult::Targets GachaResult::GetAwakingPointTargets() const {
  return HeroesWhere(GachaItems, [](const GachaItem& item) { return !item.IsNew && item.AddUnitCoin > 0; });
}

const UnitRarityItemAmount* GachaResult::GetRarityItemAmount(std::int64_t unitId) const {
  const auto found = std::ranges::find(UnitRarityItemAmounts, unitId, &UnitRarityItemAmount::UnitId);
  return found == UnitRarityItemAmounts.end() ? nullptr : &*found;
}

}  // namespace Vorlan::Domain::Menu::GachaMenu::Model
