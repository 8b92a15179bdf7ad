/*
 * Keeps a compact row for each enemy, with a copy of its ground point that the enemy's placement
 * writes as it moves. Both the row's body and the placement hold the address of that copy, so
 * whatever moves rows in memory must end in `Follow`, which points them at the new address.
 */
#include "Domain/InGame/Model/Unit/EnemyFootprints.h"

#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Route/EnemyPlacement.h"

namespace Vorlan::Domain::InGame::Model {

void EnemyFootprints::Add(IEnemyUnit& enemy) {
  const EnemyFootprint* before = rows_.data();
  rows_.push_back({.Unit = &enemy,
                   .Ground = enemy.Position().Value(),
                   .Body = enemy.BodyArea(),
                   .MoveType = enemy.MoveType(),
                   .AttackActionType = enemy.AttackActionType(),
                   .IsNamed = enemy.IsNamed()});
  // Growth moves all the rows, so all are pointed anew; otherwise only the new one is. With room
  // for four, the fourth row calls `Follow(3)` and the fifth, which makes the vector grow,
  // `Follow(0)`.
  Follow(rows_.data() == before ? rows_.size() - 1 : 0);
}

void EnemyFootprints::RemoveAt(std::size_t row) {
  // Must precede the erase, after which this slot holds the next enemy's row or none.
  rows_.at(row).Unit->Placement().EchoTo(nullptr);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
  Follow(row);
}

void EnemyFootprints::Detach() {
  isDetached_ = true;
  for (const EnemyFootprint& row : rows_) row.Unit->Placement().EchoTo(nullptr);
}

void EnemyFootprints::Follow(std::size_t first) {
  for (std::size_t i = first; i < rows_.size(); ++i) {
    EnemyFootprint& row = rows_[i];
    // Needed even once detached, since adding and removing still move rows.
    row.Body = row.Body.ReadingFrom(row.Ground);
    if (!isDetached_) row.Unit->Placement().EchoTo(&row.Ground);
  }
}

}  // namespace Vorlan::Domain::InGame::Model
