#pragma once

#include <algorithm>
#include <vector>

#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Ally/AllyCharger.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Route/EnemyMoveStatus.h"
#include "Domain/InGame/UseCase/BattleSystem.h"

namespace Vorlan::Domain::InGame::UseCase {

// What many systems ask about the units on the field.

inline bool IsImmobile(const ISkillEffectable& unit) { return unit.StatusCondition().IsImmobile().Value(); }

inline bool IsRelocating(const IAllyUnit& ally) { return ally.Placement().Relocator().InRelocating().Value(); }
inline bool IsRelocating(const IEnemyUnit&) { return false; }

/// The ally that holds a spawned enemy back, or null.
inline IAllyUnit* BlockerOf(const IEnemyUnit& enemy) { return enemy.MoveStatus()->BlockedUnit(); }

/// The unit of `list` with that index, or null.
template <class Member>
Member* FindIn(const ReactiveCollection<Member*>& list, UniqueUnitIndex index) {
  const auto found = std::ranges::find(list, index, [](const Member* unit) { return unit->UnitIndex(); });
  return found == list.end() ? nullptr : *found;
}

/// The ally or enemy on the field with that index; null also for a fort.
inline IBattleUnit* FindFighter(const ISpawnedUnitList& units, UniqueUnitIndex index) {
  if (IsAlly(index.IndexType())) return FindIn(units.GetAllyList(), index);
  return FindIn(units.GetEnemyList(), index);
}

inline std::vector<IAllyCharger*> ChargersOf(const ISpawnedUnitList& units) {
  std::vector<IAllyCharger*> chargers;
  for (IAllyUnit* ally : units.GetAllyList()) {
    if (IAllyCharger* charger = ally->AsCharger()) chargers.push_back(charger);
  }
  return chargers;
}

}  // namespace Vorlan::Domain::InGame::UseCase
