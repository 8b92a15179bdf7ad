#pragma once

#include "Domain/InGame/Model/Condition/ValidCondition.h"
#include "Domain/Skill/Model/SkillVocabulary.h"

namespace Vorlan::Domain::InGame::Model {

using Skill::Model::ConditionType;

/// Builds the activation conditions of automatic skills and gimmicks from master data; a type that the owner cannot have fails.
/// One per battle.
class ValidConditionProvider {
 public:
  ValidConditionProvider(IInGameTime& inGameTime, ISpawnedUnitList& spawnedUnitList)
      : inGameTime_(inGameTime), spawnedUnitList_(spawnedUnitList) {}

  /// The condition disposes itself when `owner` despawns.
  [[nodiscard]] std::unique_ptr<IValidCondition> Get(const IAutoSkillDetector& owner, ConditionType conditionType,
                                                     int conditionValue, const ActivationLimits& limits,
                                                     std::unique_ptr<IExecutableCondition> executableCondition) const;
  [[nodiscard]] static std::unique_ptr<IValidCondition> GetGimmickCondition(
      ConditionType conditionType, int conditionValue, const ActivationLimits& limits,
      std::unique_ptr<IExecutableCondition> executableCondition);

  /// The timed skills of an ally wait while it is being relocated.
  [[nodiscard]] static std::unique_ptr<IExecutableCondition> GetExecutableCondition(const IAllyUnit& owner,
                                                                                    ConditionType conditionType);
  [[nodiscard]] static std::unique_ptr<IExecutableCondition> GetExecutableCondition(const IEnemyUnit& owner,
                                                                                    ConditionType conditionType);
  [[nodiscard]] static std::unique_ptr<IExecutableCondition> GetGimmickExecutableCondition(ConditionType conditionType);

 private:
  [[nodiscard]] std::unique_ptr<ValidConditionBase> Create(const IAutoSkillDetector& owner, ConditionType type, int value,
                                                           const ActivationLimits& limits,
                                                           std::unique_ptr<IExecutableCondition> gate) const;

  const IInGameTime& inGameTime_;
  const ISpawnedUnitList& spawnedUnitList_;
};

}  // namespace Vorlan::Domain::InGame::Model
