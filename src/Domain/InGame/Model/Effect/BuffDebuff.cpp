/*
 * Builds buff and debuff definitions from their type and makes the running copies that units bear.
 * The provider checks the type, lets `Create` pick the class and attaches an end condition where
 * the kind may be stacked. `Copy` later turns such a definition into a started effect for one
 * bearer, while barriers bring their own version.
 */
#include "Domain/InGame/Model/Effect/BuffDebuff.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Condition/EndCondition.h"
#include "Domain/InGame/Model/Effect/Barrier.h"
#include "Domain/InGame/Model/Unit/UnitContract.h"

namespace Vorlan::Domain::InGame::Model {

namespace {

/// The code of an ailment's disabler ends in the digits of the ailment's own.
constexpr int DisablerToDisorder = ToNumber(DisorderType::Stun) - ToNumber(BuffDebuffType::StunDisabler);

// The offset is 50001 - 30101 = 19900, so `FreezeDisabler` 30102 maps to 50002, `Freeze`. New
// pairs must keep this distance.
DisorderType DisabledBy(BuffDebuffType disabler) { return static_cast<DisorderType>(ToNumber(disabler) + DisablerToDisorder); }

BuffDebuffType DisablerOf(DisorderType target) {
  // `None` and unlisted numbers fail here, before the subtraction could yield a code that is no
  // disabler.
  if (!IsKind(target)) Fail("DisorderType {} の抗体が実装されていません", target);
  return static_cast<BuffDebuffType>(ToNumber(target) - DisablerToDisorder);
}

std::shared_ptr<BuffDebuffBase> Create(BuffDebuffType type, PartRate value, bool isStackable, Guid guid) {
  using enum BuffDebuffType;
  // The range also spans 30107, which is not listed. `GetGimmickEffect` rejects such a number
  // earlier, and the disabler's constructor would fail on 50007.
  if (type >= StunDisabler && type <= LacerationDisabler) return std::make_shared<DebuffDisabler>(guid, DisabledBy(type));
  switch (type) {
    case Barrier:
      // The enumerator `Barrier` hides the class of that name in this scope, hence the
      // qualification. No durability is given, so each copy is sized from its bearer.
      return std::make_shared<Model::Barrier>(guid);
    case AllDebuffDisabler:
      return std::make_shared<DebuffDisabler>(guid);
    // These have no strength of their own and ignore what master data says.
    case Berserk:
    case HealPeriodic:
    case Invincible:
    case FatalDisabler:
    case BuffDisabler:
    case HealDisabler:
    case Recover:
    case Unbind:
      // Of these kinds only `HealPeriodic` is stackable, whatever the caller passed.
      return std::make_shared<BuffDebuffBase>(type, guid, PartRate::Zero, type == HealPeriodic);
    default:
      // An immediate effect is never marked stackable, even if requested.
      return std::make_shared<BuffDebuffBase>(type, guid, value, isStackable && !IsDirectly(type));
  }
}

}  // namespace

const EffectVfxNames& BuffDebuffBase::EffectVfxNames() const { return ConstantEffectVfxs::GetEffectVfxNames(type_); }

std::shared_ptr<BuffDebuffBase> BuffDebuffBase::Copy(const IEndConditionCountDetector& detector, const IGameHp&) const {
  return Started(std::make_shared<BuffDebuffBase>(type_, Guid(), value_, IsStackable()), detector);
}

DebuffDisabler::DebuffDisabler(Model::Guid guid, DisorderType target)
    : BuffDebuffBase(DisablerOf(target), guid, PartRate::Zero, false) {}

DisorderType DebuffDisabler::Target() const { return IsAll() ? DisorderType::None : DisabledBy(Type()); }

// Goes through `Create` so that the copy is again a `DebuffDisabler`; the inherited version would
// make a plain `BuffDebuffBase`, which has no `IsTarget`.
std::shared_ptr<BuffDebuffBase> DebuffDisabler::Copy(const IEndConditionCountDetector& detector, const IGameHp&) const {
  return Started(Create(Type(), Value(), IsStackable(), Guid()), detector);
}

std::shared_ptr<BuffDebuffBase> BuffDebuffProvider::Get(const IDamageable& unit, BuffDebuffType buffDebuffType,
                                                        PartRate effectValue, EndConditionType endType, int endValue,
                                                        bool isStackable, Guid guid) const {
  // Sizes the barrier from the skill's owner now, so its copies keep that durability whoever bears
  // them. The value and end condition arguments play no part.
  if (buffDebuffType == BuffDebuffType::Barrier) return std::make_shared<Barrier>(guid, unit.DamageStatus().HP());
  return GetGimmickEffect(buffDebuffType, effectValue, endType, endValue, isStackable, guid);
}

std::shared_ptr<BuffDebuffBase> BuffDebuffProvider::GetGimmickEffect(BuffDebuffType buffDebuffType, PartRate effectValue,
                                                                     EndConditionType endType, int endValue, bool isStackable,
                                                                     Guid guid) const {
  if (!IsKind(buffDebuffType)) FailUnknownKind(buffDebuffType);
  auto effect = Create(buffDebuffType, effectValue, isStackable, guid);
  // A barrier ends by breaking, and an immediate effect never runs.
  if (IsStack(buffDebuffType)) effect->SetEndCondition(endConditions_.Get(endType, endValue));
  return effect;
}

}  // namespace Vorlan::Domain::InGame::Model
