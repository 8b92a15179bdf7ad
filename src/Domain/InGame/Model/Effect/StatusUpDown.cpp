/*
 * Builds the definitions of stat changes and, from a definition, the running copies that units
 * carry.
 */
#include "Domain/InGame/Model/Effect/StatusUpDown.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Condition/EndCondition.h"

namespace Vorlan::Domain::InGame::Model {

const EffectVfxNames& StatusUpDown::EffectVfxNames() const { return ConstantEffectVfxs::GetEffectVfxNames(type_); }

std::shared_ptr<StatusUpDown> StatusUpDown::Copy(const IEndConditionCountDetector& detector) const {
  // Type, value and stackability carry over into a new object, so one definition can serve many
  // units.
  return Started(std::make_shared<StatusUpDown>(type_, Guid(), effectValue_, IsStackable()), detector);
}

std::shared_ptr<StatusUpDown> StatusUpDownProvider::Get(StatusUpDownType effectType, PartRate effectValue,
                                                        EndConditionType endType, int endValue, bool isStackable,
                                                        Guid guid) const {
  // Checked before anything is built, so an unknown kind is reported without an end condition
  // being requested for it.
  if (!IsKind(effectType)) FailUnknownKind(effectType);
  auto effect = std::make_shared<StatusUpDown>(effectType, guid, effectValue, isStackable);
  effect->SetEndCondition(endConditions_.Get(endType, endValue));
  return effect;
}

}  // namespace Vorlan::Domain::InGame::Model
