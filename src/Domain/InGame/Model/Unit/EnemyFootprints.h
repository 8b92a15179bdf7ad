#pragma once

#include <cstddef>
#include <vector>

#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"

namespace Vorlan::Domain::InGame::Model {

/// What the battle's scans read of one enemy on the field before they decide to look at it: its body, which follows the enemy,
/// and what kind of enemy it is, which never changes.
struct EnemyFootprint {
  IEnemyUnit* Unit;
  /// A copy of the enemy's ground point, which its placement writes as it moves.
  Position Ground;
  /// Reads `Ground`.
  BodyArea Body;
  GroundOrAir MoveType;
  Model::AttackActionType AttackActionType;
  /// Driven by a behaviour tree.
  bool IsNamed;

  /// Whether `body` reaches this enemy's hit area within `range`.
  [[nodiscard]] bool IsReachedFrom(const BodyArea& body, Pixel range) const { return body.Reaches(Body, range); }
  /// Between the centres, in world units.
  [[nodiscard]] float DistanceFrom(const BodyArea& body) const { return body.Position().Distance(Body.Position()); }
};

/// The footprints of the enemies on the field, in the order of the enemy list. A few hundred of them fill a few pages, where the
/// enemies themselves are spread over the heap: scans that test most enemies against a range run over this and touch an enemy
/// only once it passes, which keeps a frame's many passes within the processor's cache. Owned by the `SpawnedUnitList`, which
/// adds and removes rows together with its list. Each enemy's placement writes its moves into its row as well, so a row is never
/// out of date; the rows tell the placements where they are whenever they move in memory.
class EnemyFootprints {
 public:
  EnemyFootprints() = default;
  EnemyFootprints(const EnemyFootprints&) = delete;
  EnemyFootprints& operator=(const EnemyFootprints&) = delete;

  [[nodiscard]] auto begin() const { return rows_.begin(); }
  [[nodiscard]] auto end() const { return rows_.end(); }
  [[nodiscard]] std::size_t Size() const { return rows_.size(); }
  [[nodiscard]] const EnemyFootprint& operator[](std::size_t row) const { return rows_.at(row); }

  /// The units whose footprints pass `keep`, in order, taken before any of them is touched.
  template <class Keep>
  [[nodiscard]] std::vector<IEnemyUnit*> Select(Keep keep) const {
    std::vector<IEnemyUnit*> kept;
    kept.reserve(rows_.size());  // One block rather than one for each doubling, several times a tick.
    for (const EnemyFootprint& row : rows_) {
      if (keep(row)) kept.push_back(row.Unit);
    }
    return kept;
  }

  /// Adds a row for `enemy` at the end.
  void Add(IEnemyUnit& enemy);
  void RemoveAt(std::size_t row);
  /// Stops the placements writing into the rows for good, which then keep their last positions. For the end of the battle,
  /// while the units are still there.
  void Detach();

 private:
  /// Points the rows from `first` on, and their placements, at the rows' own copies.
  void Follow(std::size_t first);

  std::vector<EnemyFootprint> rows_;
  bool isDetached_ = false;
};

}  // namespace Vorlan::Domain::InGame::Model
