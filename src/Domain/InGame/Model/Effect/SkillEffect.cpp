/*
 * Carries out the effects that do more than hand a definition to each target. Immediate buffs and
 * onset points go to shared collections, damage goes to each target's damage status, and lasting
 * buffs fall back to the granting base class.
 */
#include "Domain/InGame/Model/Effect/SkillEffect.h"

#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/EffectStackers.h"

namespace Vorlan::Domain::InGame::Model {

void BuffDebuffSkillEffect::Execute(SkillTargetSpan targets) const {
  if (IsDirectly(definition_->Type())) return directlyEffects_.Add(targets, definition_);
  GrantingSkillEffect::Execute(targets);
}

void BuffDebuffSkillEffect::ExecuteIfNotAffected(SkillTargetSpan targets) const {
  // Has to repeat the check from Execute, or an immediate effect would be granted as a lasting one
  // here.
  if (IsDirectly(definition_->Type())) return directlyEffects_.Add(targets, definition_);
  GrantingSkillEffect::ExecuteIfNotAffected(targets);
}

void DisorderSkillEffect::Execute(SkillTargetSpan targets) const {
  for (const ISkillEffectable* target : targets) onsetPoints_.Add(disorderType_, target->UnitIndex(), points_);
}

void DamageSkillEffect::Execute(SkillTargetSpan targets) const {
  for (const ISkillEffectable* target : targets) target->DamageStatus().Damage(damage_);
}

}  // namespace Vorlan::Domain::InGame::Model
