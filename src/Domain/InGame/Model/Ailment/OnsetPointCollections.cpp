/*
 * Collects points towards each ailment per unit and announces an onset when a sum reaches the
 * limit. Points pass through the unit's immunity and resistance before they are stored. After an
 * onset the record stays full and takes nothing more until a `Reset` erases it.
 */
#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"

#include <algorithm>
#include <cmath>

#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

DisorderOnsetPoint DisorderOnsetPoint::Add(DisorderOnsetPoint other) const {
  // Added as doubles, because the sum of two large ints could overflow.
  return DisorderOnsetPoint(NearestInt(static_cast<double>(value_) + other.value_));
}

DisorderOnsetPoint DisorderOnsetPoint::Resistance(PartRate resistanceRate) const {
  // Truncation favours the attacker's side: 333 points against 10% resist 33.3, cut to 33, and
  // leave 300.
  const double resisted = std::trunc(resistanceRate.Normalized() * static_cast<float>(value_));
  return DisorderOnsetPoint(NearestInt(value_ - resisted));
}

DisorderOnsetPoint OnsetPointCollection::Get(IUniqueUnitIndex unit) const {
  const auto record = values_.find(unit);
  return record == values_.end() ? DisorderOnsetPoint() : record->second;
}

OnsetPointCollections::OnsetPointCollections(ISpawnedUnitList& spawnedUnitList, ISpawnedHistoryUnitList& history)
    : spawnedUnitList_(spawnedUnitList), history_(history) {
  for (const DisorderType type : EnumValues<DisorderType>()) {
    // Every usable type gets its collection here; `values_.at` throws for one that has none.
    if (IsKind(type)) values_.try_emplace(type);
  }
}

void OnsetPointCollections::Add(DisorderType type, IUniqueUnitIndex unit, DisorderOnsetPoint points) {
  OnsetPointCollection& collection = values_.at(type);
  // Keeps an onset from being announced again while the points stand at the limit.
  if (collection.IsOnset(unit)) return;

  const ISkillEffectable* target = spawnedUnitList_.Find(unit);
  if (target == nullptr) {
    // On-hit effects fire after the damage, so every killing blow of their bearer aims at a unit that has just left.
    if (history_.FindInHistory(unit) == nullptr) Log::Error("対象のユニットが見つかりませんでした。");
    return;
  }
  const ISkillStatus& status = target->SkillStatus();
  // One matching disabler drops the points entirely, so nothing builds up during immunity.
  if (std::ranges::any_of(status.DebuffDisablers().Value(), [type](const auto& disabler) { return disabler->IsTarget(type); }))
    return;
  // The sum is stored before the announcement and is not capped: 9500 plus 800 left after
  // resistance gives 10300 and an onset.
  if (collection.Add(unit, points.Resistance(status.DisorderResistanceRate().Value())).IsOnset()) onOnset_.OnNext({type, unit});
}

void OnsetPointCollections::Reset(IUniqueUnitIndex unit) {
  for (auto& [type, collection] : values_) collection.Reset(unit);
}

}  // namespace Vorlan::Domain::InGame::Model
