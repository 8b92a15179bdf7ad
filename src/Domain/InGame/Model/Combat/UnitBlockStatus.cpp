/*
 * Keeps an ally's block capacity in step with its skills and tracks the enemies that fill it.
 * TryAddBlockUnit weighs the affected level against the number held; an enemy leaves through
 * RemoveBlockUnit, called directly or by its despawn event. A falling level releases nobody, it
 * only stops new holds.
 */
#include "Domain/InGame/Model/Combat/UnitBlockStatus.h"

#include <algorithm>

#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"

namespace Vorlan::Domain::InGame::Model {

UnitBlockStatus::UnitBlockStatus(Model::BlockLevel level, BlockRange range, const IBlockSkillStatus& skillStatus)
    : level_(level), range_(range) {
  skillStatus.BlockCountAdditional().Subscribe(lifetime_, [this](int additional) {
    // Base 2 with an additional -3 gives 0, not -1.
    affectedLevel_.SetValue(Model::BlockLevel(level_.Value() == 0 ? 0 : std::max(0, level_.Value() + additional)));
  });
}

bool UnitBlockStatus::IsInRange(const BodyArea& attackerBodyArea, const IDamageable& target) const {
  return IsInRange(attackerBodyArea, target.BodyArea());
}

bool UnitBlockStatus::IsInRange(const BodyArea& attackerBodyArea, const BodyArea& target) const {
  return attackerBodyArea.Reaches(target, range_.Range);
}

bool UnitBlockStatus::TryAddBlockUnit(IEnemyUnit& target) {
  if (CanBlockCount() <= 0) return false;
  blockUnits_.push_back(&target);
  target.OnDespawned().Subscribe(lifetime_, [this, &target] { RemoveBlockUnit(target); });
  onBlock_.OnNext();
  return true;
}

void UnitBlockStatus::RemoveBlockUnit(IEnemyUnit& unit) {
  // The despawn subscription outlives an earlier removal, so a unit that is no longer held must do
  // nothing here.
  if (const auto held = std::ranges::find(blockUnits_, &unit); held != blockUnits_.end()) blockUnits_.erase(held);
}

}  // namespace Vorlan::Domain::InGame::Model
