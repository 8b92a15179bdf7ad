#pragma once

#include <vector>

#include "Core/Lifetime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Value/Stats.h"

namespace Vorlan::Domain::InGame::Model {

class IBlockSkillStatus;

/// The distance within which an ally holds enemies back.
struct BlockRange {
  Pixel Range;
};

/// How many enemies an ally can hold back and which it holds now. An enemy's level is what an ally's must reach to hold it.
class UnitBlockStatus {
 public:
  UnitBlockStatus(Model::BlockLevel level, BlockRange range, const IBlockSkillStatus& skillStatus);

  [[nodiscard]] Model::BlockLevel BlockLevel() const { return level_; }
  /// A unit whose base level is 0 gains nothing from skills.
  [[nodiscard]] const ReactiveProperty<Model::BlockLevel>& AffectedBlockLevel() const { return affectedLevel_; }
  [[nodiscard]] BlockRange AffectedBlockRange() const { return range_; }
  [[nodiscard]] const std::vector<IEnemyUnit*>& BlockUnits() const { return blockUnits_; }
  [[nodiscard]] bool IsBlocking() const { return !blockUnits_.empty(); }
  /// Negative when the level has dropped below the number held.
  [[nodiscard]] int CanBlockCount() const { return affectedLevel_.Value().Value() - static_cast<int>(blockUnits_.size()); }
  [[nodiscard]] Stream<> OnBlock() const { return onBlock_; }
  [[nodiscard]] bool IsInRange(const BodyArea& attackerBodyArea, const IDamageable& target) const;
  [[nodiscard]] bool IsInRange(const BodyArea& attackerBodyArea, const BodyArea& target) const;

  /// A held enemy that despawns is released at once.
  bool TryAddBlockUnit(IEnemyUnit& target);
  void RemoveBlockUnit(IEnemyUnit& unit);
  void Dispose() { lifetime_.End(); }

 private:
  Model::BlockLevel level_;
  BlockRange range_;
  ReactiveProperty<Model::BlockLevel> affectedLevel_;
  std::vector<IEnemyUnit*> blockUnits_;
  Subject<> onBlock_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
