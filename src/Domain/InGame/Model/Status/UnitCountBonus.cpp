/*
 * Works out the bonuses that a unit earns for companions on its own side, never counting the
 * bearer itself. Field counts are taken on request, because spawns and despawns announce
 * themselves. Range counts shift as units move, so they are polled on the clock, cached, and
 * announced only when a sum differs.
 */
#include "Domain/InGame/Model/Status/UnitCountBonus.h"

#include <algorithm>
#include <utility>

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Flow/InGameTime.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

template <class Side>
int CountOthers(const Side& side, IUniqueUnitIndex bearer) {
  return static_cast<int>(std::ranges::count_if(side, [&](const auto* unit) { return unit->UnitIndex() != bearer; }));
}

/// A bearer that is not in the list, such as a fort, has nobody in range.
template <class Side>
int CountOthersInRange(const Side& side, IUniqueUnitIndex bearer, Pixel range) {
  const auto self = std::ranges::find_if(side, [&](const auto* unit) { return unit->UnitIndex() == bearer; });
  if (self == side.end()) return 0;
  const BodyArea& body = (*self)->BodyArea();
  return static_cast<int>(
      std::ranges::count_if(side, [&](const auto* unit) { return unit != *self && body.Reaches(unit->BodyArea(), range); }));
}

}  // namespace

UnitCountBonus::UnitCountBonus(IUniqueUnitIndex bearer, const IInGameTime& inGameTime, const ISpawnedUnitList& spawnedUnitList,
                               const IBuffDebuffStatus& buffs)
    : bearer_(bearer), inGameTime_(inGameTime), spawnedUnitList_(spawnedUnitList), buffs_(buffs) {
  // `HeldEffects` changes its collection before it publishes `OnChanged`, so this handler runs
  // before the full pass of `SkillStatus` for the same buff.
  buffs.BuffDebuffs().ObserveCountChanged().Subscribe(lifetime_, [this] { FollowClockWhileNeeded(); });
}

std::int64_t UnitCountBonus::InField(BuffDebuffType type) const {
  // Every unit asks at every spawn and despawn, and few hold such a buff: spare the others the count.
  const std::int64_t each = buffs_.Sum(type);
  // With buffs worth 200 together and four units on the side, bearer included, the result is 3 x
  // 200 = 600.
  return each == 0 ? 0 : each * GetCompanionCountInField();
}

void UnitCountBonus::Dispose() {
  // Ends the polling too; the cached sums keep their last values.
  clock_.End();
  lifetime_.End();
}

int UnitCountBonus::GetCompanionCountInField() const {
  return IsAlly(bearer_.IndexType()) ? CountOthers(spawnedUnitList_.GetAllyList(), bearer_)
                                     : CountOthers(spawnedUnitList_.GetEnemyList(), bearer_);
}

int UnitCountBonus::GetCompanionCountInRange(Pixel range) const {
  return IsAlly(bearer_.IndexType()) ? CountOthersInRange(spawnedUnitList_.GetAllyList(), bearer_, range)
                                     : CountOthersInRange(spawnedUnitList_.GetEnemyList(), bearer_, range);
}

void UnitCountBonus::FollowClockWhileNeeded() {
  const bool isNeeded = std::ranges::any_of(StatusUpsForUnitCountInRange, [this](const StatusUpForUnitCountInRange& kind) {
    return buffs_.Exists(kind.AttackUp) || buffs_.Exists(kind.DefenseUp);
  });
  // Acts only when the need starts or ends. A further buff gained while the clock is followed
  // enters the sums at the next update.
  if (std::exchange(followsClock_, isNeeded) == isNeeded) return;
  clock_.Clear();
  if (isNeeded) inGameTime_.OnUpdate().Subscribe(clock_, [this] { UpdateStatusRateForUnitCountInRange(); });
  // On starting, this saves waiting for the first update. On stopping, it is what brings the sums
  // back to 0 and tells the listeners, as no further update will come.
  UpdateStatusRateForUnitCountInRange();
}

void UnitCountBonus::UpdateStatusRateForUnitCountInRange() {
  std::int64_t attack = 0;
  std::int64_t defense = 0;
  for (const auto& kind : StatusUpsForUnitCountInRange) {
    const std::int64_t attackEach = buffs_.Sum(kind.AttackUp);
    const std::int64_t defenseEach = buffs_.Sum(kind.DefenseUp);
    // Skips the pass over all bodies for ranges that no held buff uses.
    if (attackEach == 0 && defenseEach == 0) continue;
    const int count = GetCompanionCountInRange(kind.Range);
    // Each kind counts within its own range: 2 companions at 500 and 3 at 300 give 1000 + 900 =
    // 1900.
    attack += count * attackEach;
    defense += count * defenseEach;
  }
  // The new sum is stored before the signal because listeners read it back through
  // `AttackInRange`. Staying silent on an equal sum spares `SkillStatus` a recomputation at every
  // update.
  if (std::exchange(attackInRange_, attack) != attack) attackInRangeChanged_.OnNext();
  if (std::exchange(defenseInRange_, defense) != defense) defenseInRangeChanged_.OnNext();
}

}  // namespace Vorlan::Domain::InGame::Model
