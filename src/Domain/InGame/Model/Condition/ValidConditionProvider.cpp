/*
 * Turns a condition type and its number from master data into a condition object, with separate
 * entry points for unit skills and gimmicks. A caller first asks for the executable gate that
 * suits the owner and type, then passes it in when building the condition. Types that do not
 * belong to an entry point mostly end in Fail, so a new type has to be added to the switch here
 * and, if it is timed, to the gate selection.
 */
#include "Domain/InGame/Model/Condition/ValidConditionProvider.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Condition/CommonConditions.h"
#include "Domain/InGame/Model/Condition/DuringStateConditions.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

// Being noreturn lets the default branch of Create end without returning a condition.
[[noreturn]] void FailUnknownCondition(ConditionType type) {
  Fail("次のConditionTypeの取得処理を追加する必要があります。- {}", type);
}

bool IsGimmickCondition(ConditionType type) {
  return type == ConditionType::GimmickCoolTime || type == ConditionType::GimmickAlways;
}

// Master data counts in milliseconds: 2500 becomes 2.5 seconds.
TimeUnit AsTime(int conditionValue) { return TimeUnit::CreateMilliseconds(static_cast<float>(conditionValue)); }

// Master data counts in ten-thousandths: 5000 is half of the hit points.
PartRate AsRate(int conditionValue) { return PartRate::CreateTenThousand(static_cast<float>(conditionValue)); }

}  // namespace

// The result of Create is kept as the base type because DisposeOnDespawn is not part of
// IValidCondition. Several conditions keep references to the owner or its parts, so the owner must
// outlive them.
std::unique_ptr<IValidCondition> ValidConditionProvider::Get(const IAutoSkillDetector& owner, ConditionType conditionType,
                                                             int conditionValue, const ActivationLimits& limits,
                                                             std::unique_ptr<IExecutableCondition> executableCondition) const {
  auto condition = Create(owner, conditionType, conditionValue, limits, std::move(executableCondition));
  condition->DisposeOnDespawn(owner);
  return condition;
}

// The meaning of value depends on the type: a rate, a number of events, a time or a number of
// units, and some types ignore it. Only CoolTime and NotDamageTime take the gate; for the others
// it is destroyed on return.
std::unique_ptr<ValidConditionBase> ValidConditionProvider::Create(const IAutoSkillDetector& owner, ConditionType type, int value,
                                                                   const ActivationLimits& limits,
                                                                   std::unique_ptr<IExecutableCondition> gate) const {
  using enum ConditionType;
  using std::make_unique;
  // Because of the using enum, CoolTime here names the condition type and hides the class of the
  // same name.
  switch (type) {
    case OnSpawn:
      return make_unique<ValidConditionOnSpawn>(limits);
    case CoolTime:
      return make_unique<ValidConditionCoolTime>(limits, std::move(gate));
    case UnderHp:
      return make_unique<ValidConditionUnderHp>(limits, owner.HP(), AsRate(value));
    case KillCount:
      return make_unique<ValidConditionKillCount>(limits, owner, value);
    case SpecialSkillCount:
      return make_unique<ValidConditionSpecialSkillCount>(limits, owner, value);
    case CriticalCount:
      return make_unique<ValidConditionCriticalCount>(limits, owner, value);
    case BlockCount:
      return make_unique<ValidConditionBlockCount>(limits, owner, value);
    // A value of 0 makes the state last for good once entered.
    case Exists:
      return make_unique<ValidConditionExists>(limits, AsTime(value));
    case WhileOverHp:
      return make_unique<ValidConditionWhileOverHp>(limits, owner.HP(), AsRate(value));
    case WhileUnderHp:
      return make_unique<ValidConditionWhileUnderHp>(limits, owner.HP(), AsRate(value));
    case WhileBlocking:
      return make_unique<ValidConditionWhileBlocking>(limits, owner.BlockStatus());
    case OnAttack:
      return make_unique<ValidConditionOnAttack>(limits, owner);
    case NotDamageTime:
      return make_unique<ValidConditionNotDamageTime>(limits, owner.HP(), inGameTime_, std::move(gate), AsTime(value));
    // The live list is passed by reference, so units that spawn later are counted too.
    case AllyWithinRange:
      return make_unique<ValidConditionAllyWithinRange>(limits, owner, spawnedUnitList_.GetAllyList(), value);
    case EnemyWithinRange:
      return make_unique<ValidConditionEnemyWithinRange>(limits, owner, spawnedUnitList_.GetEnemyList(), value);
    // None and the gimmick types also land here, as they are no unit skills.
    default:
      FailUnknownCondition(type);
  }
}

// No owner is involved, so nothing ties the condition to a despawn and the caller has to dispose
// it.
std::unique_ptr<IValidCondition> ValidConditionProvider::GetGimmickCondition(
    ConditionType conditionType, int conditionValue, const ActivationLimits& limits,
    std::unique_ptr<IExecutableCondition> executableCondition) {
  switch (conditionType) {
    // Shares its class with Exists, so the value is an effect time and 0 means without end. The
    // gate is not used.
    case ConditionType::GimmickAlways:
      return std::make_unique<ValidConditionExists>(limits, AsTime(conditionValue));
    case ConditionType::GimmickCoolTime:
      return std::make_unique<ValidConditionCoolTime>(limits, std::move(executableCondition));
    default:
      Fail("次のGimmick用のConditionTypeの取得処理を追加する必要があります。- {}", conditionType);
  }
}

// Rejects None, undefined numbers and gimmick types before choosing, so bad data fails here even
// if no condition is built afterwards.
std::unique_ptr<IExecutableCondition> ValidConditionProvider::GetExecutableCondition(const IAllyUnit& owner,
                                                                                     ConditionType conditionType) {
  if (conditionType == ConditionType::None || !IsDefined(conditionType) || IsGimmickCondition(conditionType))
    FailUnknownCondition(conditionType);
  // These are the same two types whose conditions accept a gate in Create; a type added to one
  // place needs the other.
  if (conditionType == ConditionType::CoolTime || conditionType == ConditionType::NotDamageTime)
    return std::make_unique<ExecutableConditionNotRelocating>(owner);
  return std::make_unique<ExecutableConditionAlways>();
}

// Enemies get an open gate whatever the type; an unsuitable type is only caught when Get builds
// the condition.
std::unique_ptr<IExecutableCondition> ValidConditionProvider::GetExecutableCondition(const IEnemyUnit&, ConditionType) {
  return std::make_unique<ExecutableConditionAlways>();
}

// The gate is always open, so the call's real effect is to reject types that are not for gimmicks.
std::unique_ptr<IExecutableCondition> ValidConditionProvider::GetGimmickExecutableCondition(ConditionType conditionType) {
  if (!IsGimmickCondition(conditionType))
    Fail("次のGimmick用ConditionTypeの取得処理を追加する必要があります。- {}", conditionType);
  return std::make_unique<ExecutableConditionAlways>();
}

}  // namespace Vorlan::Domain::InGame::Model
