#pragma once

#include <cstdint>

#include "Core/Lifetime.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/Pixel.h"

namespace Vorlan::Domain::InGame::Model {

/// The terms of a `SkillStatus` that grow with the number of the bearer's companions, in parts per ten thousand. It follows the
/// battle clock only while the bearer holds a buff that counts companions within a range.
class UnitCountBonus {
 public:
  UnitCountBonus(IUniqueUnitIndex bearer, const IInGameTime& inGameTime, const ISpawnedUnitList& spawnedUnitList,
                 const IBuffDebuffStatus& buffs);

  /// The held buffs of `type`, once for each companion on the field.
  [[nodiscard]] std::int64_t InField(BuffDebuffType type) const;
  [[nodiscard]] std::int64_t AttackInRange() const { return attackInRange_; }
  [[nodiscard]] std::int64_t DefenseInRange() const { return defenseInRange_; }
  [[nodiscard]] Stream<> OnAttackInRangeChanged() const { return attackInRangeChanged_; }
  [[nodiscard]] Stream<> OnDefenseInRangeChanged() const { return defenseInRangeChanged_; }

  void Dispose();

 private:
  [[nodiscard]] int GetCompanionCountInField() const;
  [[nodiscard]] int GetCompanionCountInRange(Pixel range) const;
  void FollowClockWhileNeeded();
  void UpdateStatusRateForUnitCountInRange();

  IUniqueUnitIndex bearer_;
  const IInGameTime& inGameTime_;
  const ISpawnedUnitList& spawnedUnitList_;
  const IBuffDebuffStatus& buffs_;
  std::int64_t attackInRange_ = 0;
  std::int64_t defenseInRange_ = 0;
  bool followsClock_ = false;
  Subject<> attackInRangeChanged_;
  Subject<> defenseInRangeChanged_;
  Lifetime clock_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
