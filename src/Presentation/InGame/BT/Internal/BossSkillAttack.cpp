/*
 * Supplies the scaled attacker for scripted boss hits and the geometry to test whom they reach:
 * rotated rectangles and the world points of views.
 */
#include "Presentation/InGame/BT/Internal/BossSkillAttack.h"

#include <cmath>

#include "Engine/Scene/SceneObject.h"

namespace Vorlan::Presentation::InGame::BehaviourTrees {

// The power is computed once, so later changes to the source's attack do not reach it. An attack
// of 200 at a rate of 15000 per ten thousand becomes 300.
BossSkillAttackStatus::BossSkillAttackStatus(Battle::IUnitAttackStatus& source, Battle::PartRate damageRate)
    : source_(source), attack_(source.Attack().Value() * damageRate.Normalized()) {}

BossSkillAttackable::BossSkillAttackable(Battle::IEnemyUnit& source, int damageRate)
    : source_(source), status_(source.AttackStatus(), Battle::PartRate::CreateTenThousand(damageRate)) {}

OBB::OBB(float x, float y, float width, float height, float rotation)
    : Center{x, y},
      Axes{Vector2{std::cos(rotation), std::sin(rotation)}, Vector2{-std::sin(rotation), std::cos(rotation)}},
      HalfLengths{width / 2, height / 2} {}

// Separating axis test: the boxes are apart if their projections leave a gap on any of the four
// axes. Two unrotated 2 by 2 boxes with centres 2 apart give 2 > 1 + 1, which is false, so they
// overlap.
bool OBB::CheckOBBCollision(const OBB& other) const {
  const Vector2 d = other.Center - Center;
  const auto radius = [](const OBB& box, Vector2 axis) {
    return box.HalfLengths.x * std::abs(Dot(box.Axes[0], axis)) + box.HalfLengths.y * std::abs(Dot(box.Axes[1], axis));
  };
  for (const Vector2 axis : {Axes[0], Axes[1], other.Axes[0], other.Axes[1]}) {
    if (std::abs(Dot(d, axis)) > radius(*this, axis) + radius(other, axis)) return false;
  }
  return true;
}

Vector2 GetCenterPointInternal(const Presenter::IHasCenterPoint* holder) {
  return holder ? holder->CenterPoint().Position().XY() : Vector2{};
}

Vector2 GetShootPointInternal(const Presenter::IHasShootPoint* holder) {
  return holder ? holder->ShootPoint().Position().XY() : Vector2{};
}

}  // namespace Vorlan::Presentation::InGame::BehaviourTrees
