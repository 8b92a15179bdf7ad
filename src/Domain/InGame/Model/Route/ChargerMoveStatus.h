#pragma once

#include <functional>

#include "Core/Reactive/Stream.h"
#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/Route/UnitDirectionCalculator.h"
#include "Domain/InGame/Model/Value/Position.h"

namespace Vorlan::Domain::InGame::Model {

/// What a charger does on each tick of its Movement routine.
class IChargerMoveStatus {
 public:
  virtual ~IChargerMoveStatus() = default;

  [[nodiscard]] Stream<PositionDiff> OnMove() const { return onMove_; }
  [[nodiscard]] Stream<> OnIdle() const { return onIdle_; }
  [[nodiscard]] Stream<> OnComplete() const { return onComplete_; }
  [[nodiscard]] Stream<> OnCancel() const { return onCancel_; }

  virtual void Update() = 0;

 protected:
  /// Moves `charger` one tick along `route`. Returns whether it has reached the end.
  bool Step(IAllyCharger& charger, const ChargerMoveRoute& route, const IInGameTime& time);

  Subject<PositionDiff> onMove_;
  Subject<> onIdle_;
  Subject<> onComplete_;
  Subject<> onCancel_;
};

class ChargerNotMoveStatus final : public IChargerMoveStatus {
 public:
  void Update() override {}
};

/// Runs to a target. It completes on every update with the target in reach and the attack ready, and cancels, once and for good,
/// when the target is gone or cannot be reached.
class ChargeMoveToTargetStatus final : public IChargerMoveStatus {
 public:
  ChargeMoveToTargetStatus(const UnitDirectionCalculatorToEnemy& search, const IInGameTime& time, IAllyCharger& charger,
                           const IEnemyDamageable& target)
      : search_(search), time_(time), charger_(charger), target_(target) {}

  void Update() override;

 private:
  const UnitDirectionCalculatorToEnemy& search_;
  const IInGameTime& time_;
  IAllyCharger& charger_;
  const IEnemyDamageable& target_;
  bool isCancelled_ = false;
};

/// Runs back to the placement point and completes there, once. It cancels whenever `cancelCondition` holds.
class ChargeMoveToOriginStatus final : public IChargerMoveStatus {
 public:
  ChargeMoveToOriginStatus(const UnitDirectionCalculatorToOriginPosition& search, const IInGameTime& time, IAllyCharger& charger,
                           std::function<bool()> cancelCondition = {})
      : search_(search), time_(time), charger_(charger), cancelCondition_(std::move(cancelCondition)) {}

  void Update() override;

 private:
  const UnitDirectionCalculatorToOriginPosition& search_;
  const IInGameTime& time_;
  IAllyCharger& charger_;
  std::function<bool()> cancelCondition_;
  bool isComplete_ = false;
};

}  // namespace Vorlan::Domain::InGame::Model
