/*
 * Registers units in two sets of lists: those on the field, which lose a unit when it leaves, and
 * the history, which keeps it. Arrivals enter the index map first, then the field list, then the
 * history list, so a listener to either list can already find the unit by index. Enemies also get
 * a footprint row, whose position must equal their position in the enemy list.
 */
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

#include <algorithm>

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

template <class T>
T* FindIn(const ReactiveCollection<T*>& units, UniqueUnitIndex index) {
  // A linear search that compares each unit's `UnitIndex()` and takes the first match.
  const auto found = std::ranges::find(units, index, &T::UnitIndex);
  return found == units.end() ? nullptr : *found;
}

}  // namespace

ISkillEffectable* ISpawnedUnitList::Find(UniqueUnitIndex index) const {
  if (IsAlly(index.IndexType())) return FindIn(GetAllyList(), index);
  // An index that is not an ally's may belong to an enemy or a fort, so both lists are tried.
  if (auto* enemy = FindIn(GetEnemyList(), index)) return enemy;
  return FindIn(GetFortList(), index);
}

ISkillEffectable* SpawnedUnitList::FindInHistory(UniqueUnitIndex index) const {
  const auto found = historyByIndex_.find(index);
  return found == historyByIndex_.end() ? nullptr : found->second;
}

void SpawnedUnitList::AddAlly(IAllyUnit& unit) {
  historyByIndex_[unit.Index()] = &unit;
  allies_.Add(&unit);
  // An ally that returns under the same index replaces its earlier unit and moves to the end.
  if (auto* earlier = FindIn(historyAllies_, unit.Index())) historyAllies_.Remove(earlier);
  historyAllies_.Add(&unit);
}

void SpawnedUnitList::AddEnemy(IEnemyUnit& unit) {
  historyByIndex_[unit.Index()] = &unit;
  // The footprints change first, so that whoever hears of the change finds them in step with the list.
  footprints_.Add(unit);
  enemies_.Add(&unit);
  historyEnemies_.Add(&unit);
}

void SpawnedUnitList::RemoveEnemy(IEnemyUnit& unit) {
  const auto found = std::ranges::find(enemies_, &unit);
  // An enemy not on the field, such as one already removed, is ignored.
  if (found == enemies_.end()) return;
  // Taken before either removal, because one position serves both containers.
  const auto row = found - enemies_.begin();
  footprints_.RemoveAt(static_cast<std::size_t>(row));
  enemies_.RemoveAt(static_cast<int>(row));
}

void SpawnedUnitList::AddFort(IEnemyFort& unit) {
  historyByIndex_[unit.UnitIndex()] = &unit;
  forts_.Add(&unit);
  historyForts_.Add(&unit);
}

}  // namespace Vorlan::Domain::InGame::Model
