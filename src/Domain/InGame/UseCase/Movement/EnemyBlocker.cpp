/*
 * Each tick takes a snapshot of the allies and goes through it twice: the first pass lets go of
 * enemies that can no longer be held, the second fills the free capacity. A block is recorded on
 * both sides, in the ally's block status and in the enemy's move status, and Block and Release
 * keep the two in step. Grip gives the range and level test to both passes and both systems, so an
 * enemy is dropped by the same limits by which it was taken.
 */
#include "Domain/InGame/UseCase/Movement/EnemyBlocker.h"

#include <vector>

#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"
#include "Domain/InGame/UseCase/Attack/AttackCycle.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

/// Whom one ally can hold at this moment.
class Grip {
 public:
  explicit Grip(const IAllyUnit& ally)
      : body_(ally.BodyArea()), range_(RangeOf(ally)), level_(ally.BlockStatus().AffectedBlockLevel().Value()) {}

  [[nodiscard]] bool CanHold(const IEnemyUnit& enemy) const {
    return body_.Reaches(enemy.BodyArea(), range_) && CanHoldReached(enemy);
  }
  /// The same, with the range tested on the footprint before the enemy is touched.
  [[nodiscard]] bool CanHold(const EnemyFootprint& enemy) const {
    return enemy.IsReachedFrom(body_, range_) && CanHoldReached(*enemy.Unit);
  }

 private:
  /// Only a tank blocks farther than it can hit.
  static Pixel RangeOf(const IAllyUnit& ally) {
    // With an attack range of 2 and a block range of 3, a tank holds at 3 and the others at 2.
    // With 3 and 2, a charger still takes its attack range of 3, and the others stop at 2.
    const Pixel attack = AttackRangeOf(ally);
    const Pixel block = ally.BlockStatus().AffectedBlockRange().Range;
    if (ally.UnitType() == UnitType::Tank) return block;
    return ally.UnitType() == UnitType::Charger || attack.Value() < block.Value() ? attack : block;
  }

  [[nodiscard]] bool CanHoldReached(const IEnemyUnit& enemy) const {
    // Level 0 means that the ally holds nobody, not even an enemy of level 0, which the comparison
    // alone would accept.
    return level_.Value() != 0 && level_.GreaterOrEqual(enemy.AffectedBlockLevel());
  }

  const BodyArea& body_;
  Pixel range_;
  BlockLevel level_;
};

void Release(const IAllyUnit& ally, IEnemyUnit& enemy) {
  ally.BlockStatus().RemoveBlockUnit(enemy);
  // Another ally may hold the enemy by now, and that hold must stay.
  if (BlockerOf(enemy) == &ally) enemy.MoveStatus()->RemoveBlockedUnit();
}

/// Also forgets the enemies that let go by themselves, as they do when the ally relocates.
void ReleaseWhatSlipped(const IAllyUnit& ally) {
  const Grip grip(ally);
  // Walks a copy, because Release takes entries out of the ally's own list.
  for (IEnemyUnit* enemy : std::vector(ally.BlockStatus().BlockUnits())) {
    if (IsImmobile(ally) || BlockerOf(*enemy) != &ally || !grip.CanHold(*enemy)) Release(ally, *enemy);
  }
}

bool CanBlockMore(const IAllyUnit& ally) {
  return ally.BlockStatus().CanBlockCount() > 0 && !IsImmobile(ally) && !IsRelocating(ally) && !ally.IsDespawned();
}

void Block(IAllyUnit& ally, IEnemyUnit& enemy) {
  // The ally's side comes first because it can refuse, and the enemy is then left untouched.
  if (ally.IsDespawned() || enemy.IsDespawned() || !ally.BlockStatus().TryAddBlockUnit(enemy)) return;
  // A skill that counts blocks may just have cost the ally its life.
  if (!ally.IsDespawned()) enemy.MoveStatus()->SetBlockedUnit(ally);
}

}  // namespace

void EnemyBlocker::Tick() {
  auto allies = units_.GetAllyList().Snapshot();
  std::erase_if(allies, [](const IAllyUnit* ally) { return ally->UnitType() == UnitType::Charger; });
  for (const IAllyUnit* ally : allies) {
    ReleaseWhatSlipped(*ally);
    // A negative count means more enemies than the capacity allows. They are dropped from the back
    // of the list until it is no longer negative.
    const UnitBlockStatus& block = ally->BlockStatus();
    while (block.CanBlockCount() < 0) Release(*ally, *block.BlockUnits().back());
  }
  for (IAllyUnit* ally : allies) {
    if (CanBlockMore(*ally) && ally->Placement().Place().CanBlock(ally->AttackStatus().AttackActionType())) BlockNearest(*ally);
  }
}

void EnemyBlocker::BlockNearest(IAllyUnit& ally) const {
  const Grip grip(ally);
  Ranking<float, IEnemyUnit> ranking;
  for (const EnemyFootprint& enemy : units_.GetEnemyFootprints()) {
    if (grip.CanHold(enemy) && enemy.Unit->IsBlockable()) ranking.Offer(*enemy.Unit, enemy.DistanceFrom(ally.BodyArea()));
  }
  for (IEnemyUnit* enemy : ranking.Best(ally.BlockStatus().CanBlockCount())) Block(ally, *enemy);
}

void EnemyBlockerByCharger::Tick() {
  const auto chargers = ChargersOf(units_);
  for (const IAllyCharger* charger : chargers) ReleaseWhatSlipped(*charger);
  for (IAllyCharger* charger : chargers) {
    // A target that is no unit, such as a fort, becomes null in the cast, as does a missing
    // target.
    auto* enemy = CanBlockMore(*charger) ? dynamic_cast<IEnemyUnit*>(charger->Target()) : nullptr;
    if (enemy && enemy->IsBlockable() && Grip(*charger).CanHold(*enemy)) Block(*charger, *enemy);
  }
}

}  // namespace Vorlan::Domain::InGame::UseCase
