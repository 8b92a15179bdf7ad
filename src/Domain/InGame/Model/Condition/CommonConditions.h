#pragma once

#include "Domain/InGame/Model/Condition/ConditionValue.h"
#include "Domain/InGame/Model/Condition/ValidCondition.h"
#include "Domain/InGame/Model/Value/PartRate.h"

// The conditions whose skill runs once for each activation.
namespace Vorlan::Domain::InGame::Model {

/// Activates once, at its first evaluation.
class ValidConditionOnSpawn final : public ValidConditionBase {
 public:
  explicit ValidConditionOnSpawn(const ActivationLimits& limits)
      : ValidConditionBase(ValidConditionExecuteType::Common, limits) {}

 private:
  void OnUpdate(float deltaTime) override;

  bool isValid_ = true;
};

/// Activates whenever no cool time runs and its gate is open.
class ValidConditionCoolTime final : public ValidConditionBase {
 public:
  ValidConditionCoolTime(const ActivationLimits& limits, std::unique_ptr<IExecutableCondition> executableCondition)
      : ValidConditionBase(ValidConditionExecuteType::Common, limits), executableCondition_(std::move(executableCondition)) {}

 private:
  void OnUpdate(float deltaTime) override;

  std::unique_ptr<IExecutableCondition> executableCondition_;
};

/// Activates when a change of the hit points or their maximum leaves their rate at or below the threshold; at most once a tick.
class ValidConditionUnderHp final : public ValidConditionBase {
 public:
  ValidConditionUnderHp(const ActivationLimits& limits, const IGameHp& hp, PartRate threshold);

 private:
  LessEqualFloatConditionValue conditionValue_;
};

/// Activates each time a number of events have come. Events during a cool time are not counted.
class ValidConditionEventCount : public ValidConditionBase {
 protected:
  ValidConditionEventCount(const ActivationLimits& limits, const Stream<>& events, int eventsPerActivation);

 private:
  int eventCount_ = 0;
};

/// Counts the batches of hits that killed their target. Skills report their batch before it lands, so their kills do not count.
class ValidConditionKillCount final : public ValidConditionEventCount {
 public:
  ValidConditionKillCount(const ActivationLimits& limits, const IAutoSkillDetector& owner, int kills);
};

class ValidConditionSpecialSkillCount final : public ValidConditionEventCount {
 public:
  ValidConditionSpecialSkillCount(const ActivationLimits& limits, const IAutoSkillDetector& owner, int specialSkills);
};

class ValidConditionBlockCount final : public ValidConditionEventCount {
 public:
  ValidConditionBlockCount(const ActivationLimits& limits, const IAutoSkillDetector& owner, int blocks);
};

/// Activates at the end of every attack.
class ValidConditionOnAttack final : public ValidConditionEventCount {
 public:
  ValidConditionOnAttack(const ActivationLimits& limits, const IAutoSkillDetector& owner);
};

/// Counts critical hits. Without a cool time one attack can activate it several times; with one, the surplus is dropped.
class ValidConditionCriticalCount final : public ValidConditionBase {
 public:
  ValidConditionCriticalCount(const ActivationLimits& limits, const IAutoSkillDetector& owner, int criticalMaxCount);

 private:
  void AddCriticals(int count);

  int criticalMaxCount_;
  int criticalCount_ = 0;
};

/// Activates each time the owner has lost no hit points for the quiet time. It follows the battle clock, so no cool time holds it
/// back.
class ValidConditionNotDamageTime final : public ValidConditionBase {
 public:
  ValidConditionNotDamageTime(const ActivationLimits& limits, const IGameHp& hp, const IInGameTime& inGameTime,
                              std::unique_ptr<IExecutableCondition> executableCondition, TimeUnit quietTime);

 private:
  void Tick(float deltaTime);

  std::unique_ptr<IExecutableCondition> executableCondition_;
  TimeUnit quietTime_;
  float remaining_;
};

}  // namespace Vorlan::Domain::InGame::Model
