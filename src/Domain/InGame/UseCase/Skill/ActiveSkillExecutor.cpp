/*
 * Takes active skills from their cool time to their effect. One system counts down the skills that
 * are not enabled yet, another starts the enabled ones that have a target, and the executor
 * chooses the targets and applies the effects when EffectStart is called.
 */
#include "Domain/InGame/UseCase/Skill/ActiveSkillExecutor.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"

namespace Vorlan::Domain::InGame::UseCase {

bool ActiveSkillExecutor::ExistsTarget(const IAllyUnit& owner) const {
  const ActiveSkill* skill = owner.ActiveSkill();
  return skill && !targeting_.GetAllCandidateTargets(*skill, owner.AttackStatus().AttackActionType(), owner.UnitType()).empty();
}

void ActiveSkillExecutor::EffectStart(IAllyUnit& owner) {
  const ActiveSkill* skill = owner.ActiveSkill();
  if (!skill) Fail("Hero {} has no active skill", owner.UnitId().Value());
  // Subscribers hear of the start before the targets are chosen, and of the execution after the
  // effects have run.
  onSkillEffectStart_.OnNext(&owner);
  skill->Execute(units_, targeting_.GetTargets(*skill, owner.AttackStatus().AttackActionType(), owner.UnitType()));
  onSkillExecute_.OnNext();
}

void ActiveSkillEnableChanger::Tick() {
  for (const IAllyUnit* ally : units_.GetAllyList().Snapshot()) {
    ActiveSkill* skill = ally->ActiveSkill();
    // An enabled skill is left alone, so its cool time runs here only while Enabled is false.
    if (!skill || skill->Enabled().Value()) continue;
    skill->UpdateRemainingCoolTime(time_.DeltaTime());
    skill->UpdateEnabled();
  }
}

void ExecuteActiveSkillOnAuto::Tick() {
  for (const IAllyUnit* ally : units_.GetAllyList().Snapshot()) {
    ActiveSkill* skill = ally->ActiveSkill();
    if (skill && skill->Enabled().Value() && !ally->IsDespawned() && executor_.ExistsTarget(*ally)) skill->Start();
  }
}

}  // namespace Vorlan::Domain::InGame::UseCase
