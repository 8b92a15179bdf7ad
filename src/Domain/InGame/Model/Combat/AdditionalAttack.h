#pragma once

#include <vector>

#include "Core/Math.h"
#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Value/PartRate.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Domain/Unit/Model/AdditionalAttack.h"

namespace Vorlan::Domain::InGame::Model {

/// The class bonuses that a unit's next normal attack gets.
class IAdditionalAttackParameters {
 public:
  virtual ~IAdditionalAttackParameters() = default;
  /// The bonus of that type, or zero when the next attack does not get it.
  [[nodiscard]] virtual PartRate GetValue(AdditionalAttackType type) const = 0;
  /// Publishes when the bonuses have moved on to the next attack.
  [[nodiscard]] virtual Stream<> OnIncrement() const = 0;

  [[nodiscard]] int GetAttackTargetCount() const { return GetCount(AdditionalAttackType::AttackTargetCount); }
  [[nodiscard]] int GetAttackContinuousCount() const { return GetCount(AdditionalAttackType::AttackContinuousCount); }
  [[nodiscard]] PartRate GetAttackUp() const { return GetValue(AdditionalAttackType::AttackUp); }
  [[nodiscard]] PartRate GetCriticalRateUp() const { return GetValue(AdditionalAttackType::CriticalRateUp); }
  [[nodiscard]] PartRate GetIgnoreDefense() const { return GetValue(AdditionalAttackType::IgnoreDefense); }

 private:
  [[nodiscard]] int GetCount(AdditionalAttackType type) const { return TruncateToInt(GetValue(type).Normalized()); }
};

/// Counts a unit's attacks for one class bonus, which every n-th of them gets.
class AdditionalAttackCounter {
 public:
  explicit AdditionalAttackCounter(const Unit::Model::AdditionalAttack& bonus) : bonus_(bonus) {}

  [[nodiscard]] AdditionalAttackType Type() const { return bonus_.Type; }
  [[nodiscard]] PartRate Value() const { return bonus_.Value; }
  /// An interval of 0 or 1 means every attack, a negative one none.
  [[nodiscard]] bool IsAffectOnNextAttack() const { return bonus_.Interval == 0 || elapsedCount_ + 1 == bonus_.Interval; }

  void Increment() {
    if (bonus_.Interval > 0) elapsedCount_ = (elapsedCount_ + 1) % bonus_.Interval;
  }

 private:
  Unit::Model::AdditionalAttack bonus_;
  int elapsedCount_ = 0;
};

/// All class bonuses of one unit.
class AdditionalAttackCounters final : public IAdditionalAttackParameters {
 public:
  explicit AdditionalAttackCounters(const Unit::Model::AdditionalAttacks& bonuses);

  [[nodiscard]] PartRate GetValue(AdditionalAttackType type) const override;
  [[nodiscard]] Stream<> OnIncrement() const override { return onIncrement_; }
  void Increment();

 private:
  std::vector<AdditionalAttackCounter> counters_;
  Subject<> onIncrement_;
};

}  // namespace Vorlan::Domain::InGame::Model
