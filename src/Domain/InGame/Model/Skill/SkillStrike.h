#pragma once

#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Effect/SkillEffect.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

namespace Vorlan::Domain::InGame::Model {

/// One use of an active or special skill: all its effects first, then its hits, target by target. A target that has left the
/// field meanwhile is not hit. Unlike a normal attack, each batch is reported to the owner before it lands.
template <class StrikingSkill>
void Strike(const StrikingSkill& skill, const ISpawnedUnitList& spawnedUnitList, SkillTargetSpan targets) {
  for (const auto& effect : skill.Effects()) effect->Execute(targets);
  for (const ISkillEffectable* target : targets) {
    const IDamageable* unit = spawnedUnitList.Find(target->UnitIndex());
    if (unit == nullptr) continue;
    const DamageRequests hits = skill.GetDamageRequests(*unit);
    skill.OwnerUnit().AttackStatus().PostAttack(hits);
    unit->DamageStatus().Damage(hits);
  }
}

}  // namespace Vorlan::Domain::InGame::Model
