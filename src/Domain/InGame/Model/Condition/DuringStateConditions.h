#pragma once

#include "Core/Reactive/ReactiveCollection.h"
#include "Domain/InGame/Model/Condition/EndCondition.h"
#include "Domain/InGame/Model/Condition/ValidCondition.h"
#include "Domain/InGame/Model/Value/PartRate.h"

// The conditions whose skill lasts from an activation until the next deactivation.
namespace Vorlan::Domain::InGame::Model {

/// A state whose start counts as an activation and whose end starts the cool time.
class ValidConditionState : public ValidConditionBase {
 public:
  [[nodiscard]] bool IsInEffect() const { return isInEffect_; }

 protected:
  explicit ValidConditionState(const ActivationLimits& limits)
      : ValidConditionBase(ValidConditionExecuteType::DuringState, limits) {}

  [[nodiscard]] bool CanEnter() const { return !isInEffect_ && IsBelowCountLimit(); }
  void Enter();
  void Leave();

 private:
  bool isInEffect_ = false;
};

/// Holds for its effect time, or for good when that is 0.
class ValidConditionExists final : public ValidConditionState {
 public:
  ValidConditionExists(const ActivationLimits& limits, TimeUnit effectTime)
      : ValidConditionState(limits), effectTime_(effectTime.Seconds()) {}

 private:
  void OnUpdate(float deltaTime) override;

  float effectTime_;
  float elapsedEffectTime_ = 0;
};

/// Starts at an evaluation that finds the rate of hit points valid for `starts`, and ends at the first change of hit points that
/// leaves it valid for `ends`.
class ValidConditionWhileHp : public ValidConditionState {
 protected:
  ValidConditionWhileHp(const ActivationLimits& limits, const IGameHp& hp, std::shared_ptr<const IConditionValue> starts,
                        std::shared_ptr<const IConditionValue> ends);

 private:
  void OnUpdate(float deltaTime) override;

  const IGameHp& hp_;
  std::shared_ptr<const IConditionValue> conditionValue_;
  EndConditionHp endCondition_;
};

/// Holds at or above the threshold.
class ValidConditionWhileOverHp final : public ValidConditionWhileHp {
 public:
  ValidConditionWhileOverHp(const ActivationLimits& limits, const IGameHp& hp, PartRate threshold);
};

/// Holds at or below the threshold.
class ValidConditionWhileUnderHp final : public ValidConditionWhileHp {
 public:
  ValidConditionWhileUnderHp(const ActivationLimits& limits, const IGameHp& hp, PartRate threshold);
};

/// Holds while the owner blocks an enemy.
class ValidConditionWhileBlocking final : public ValidConditionState {
 public:
  ValidConditionWhileBlocking(const ActivationLimits& limits, const IUnitBlockStatus& blockStatus)
      : ValidConditionState(limits), blockStatus_(blockStatus) {}

 private:
  void OnUpdate(float deltaTime) override;

  const IUnitBlockStatus& blockStatus_;
};

/// Holds while enough units of one list, the owner included, are within the owner's attack area. Its count limit counts the ends
/// of the state, and it never starts its cool time.
template <class Member>
class ValidConditionWithinRange final : public ValidConditionBase {
 public:
  ValidConditionWithinRange(const ActivationLimits& limits, const IAutoSkillDetector& owner,
                            const ReactiveCollection<Member*>& unitList, int unitCount)
      : ValidConditionBase(ValidConditionExecuteType::DuringState, limits),
        owner_(owner),
        unitList_(unitList),
        unitCount_(unitCount) {}

 private:
  void OnUpdate(float deltaTime) override;
  [[nodiscard]] bool AreEnoughInRange() const;

  const IAutoSkillDetector& owner_;
  const ReactiveCollection<Member*>& unitList_;
  int unitCount_;
  bool isActivated_ = false;
};

extern template class ValidConditionWithinRange<IAllyUnit>;
extern template class ValidConditionWithinRange<IEnemyUnit>;
using ValidConditionAllyWithinRange = ValidConditionWithinRange<IAllyUnit>;
using ValidConditionEnemyWithinRange = ValidConditionWithinRange<IEnemyUnit>;

}  // namespace Vorlan::Domain::InGame::Model
