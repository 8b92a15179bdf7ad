#pragma once

#include <cstdint>

#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Status/HeldEffects.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"
#include "Domain/InGame/Model/Status/UnitCountBonus.h"

namespace Vorlan::Domain::InGame::Model {

/// Holds one unit's status ups and downs and folds them, with its buffs, debuffs and ailments, into the values that its stats and
/// the damage formulas read. A value is recomputed from scratch when one of its inputs changes, and then notifies even if it is
/// the same. Owned by the unit.
class SkillStatus final : public ISkillStatus, public IUpDownStatus {
 public:
  /// The bounds of every multiplier, in parts per ten thousand.
  static constexpr int UpRateLimit = 100000;
  static constexpr int DownRateLimit = 5000;

  SkillStatus(IUniqueUnitIndex uniqueUnitIndex, const IInGameTime& inGameTime, const ISpawnedUnitList& spawnedUnitList,
              const IEndConditionCountDetector& endConditionCountDetector, const IGameHp& gameHp,
              const IBuffDebuffStatus& buffDebuffStatus, const IStatusCondition& statusCondition);

  [[nodiscard]] const ReactiveCollection<std::shared_ptr<IStatusUpDown>>& Effects() const override { return held_.Items(); }
  bool Add(const IOriginalStatusUpDown& definition) override { return held_.Hold(definition.Copy(detector_)); }
  bool AddIfNotAffected(const IOriginalStatusUpDown& definition) override {
    return !held_.HoldsCopyOf(definition) && Add(definition);
  }
  bool RemoveSelectAll(const IOriginalStatusUpDown& definition) override { return held_.RemoveCopiesOf(definition); }
  bool Remove(const IStatusUpDown& effect) override { return held_.Remove(effect); }

  /// Stops the held effects silently and refuses new ones. The values keep their last state.
  void Dispose();

 private:
  void Recalculate();
  void RecalculateAttack();
  void RecalculateSpecialAttack();
  void RecalculatePhysicsDefense();
  void RecalculateDefenses();
  void RecalculateDebuffDisablers();

  // The terms of the formulas, in parts per ten thousand.
  [[nodiscard]] std::int64_t Sum(StatusUpDownType type) const;
  [[nodiscard]] std::int64_t Net(StatusUpDownType up, StatusUpDownType down) const { return Sum(up) - Sum(down); }
  [[nodiscard]] std::int64_t While(BuffDebuffType type, PartRate rate) const;
  [[nodiscard]] std::int64_t While(DisorderType type, PartRate rate) const;
  [[nodiscard]] std::int64_t CommonDefense() const;
  [[nodiscard]] std::int64_t CalculateDefenseRateByEach10PercentHpDecrease() const;

  [[nodiscard]] PartRate Chance(BuffDebuffType type) const;
  [[nodiscard]] int NetCount(StatusUpDownType up, StatusUpDownType down) const;
  [[nodiscard]] int RelocateCost() const;

  const IEndConditionCountDetector& detector_;
  const IGameHp& gameHp_;
  const IBuffDebuffStatus& buffs_;
  const IStatusCondition& statusCondition_;
  UnitCountBonus unitCountBonus_;
  HeldEffects<IStatusUpDown> held_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::Domain::InGame::Model
