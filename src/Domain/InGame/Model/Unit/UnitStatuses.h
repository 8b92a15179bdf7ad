/*
 * Builds a unit's statuses as one object and wires them together by reference in the constructor.
 * The skill status is given the hit points, buffs and ailments, and the attack area, attack,
 * damage, block and speed are in turn built on the skill status.
 */
#pragma once

#include "Domain/InGame/Model/Ailment/StatusCondition.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/OnHitEffectStatus.h"
#include "Domain/InGame/Model/Status/SkillStatus.h"
#include "Domain/InGame/Model/Unit/UnitBody.h"
#include "Domain/InGame/Model/Unit/UnitSpeedStatus.h"

namespace Vorlan::Domain::InGame::Model {

/// The statuses of one unit, each built on those above it. Only the units' own source files include this.
struct UnitBody::Statuses {
  Statuses(const UnitProfile& profile, const Model::BodyArea& body, const IEndConditionCountDetector& detector,
           const UnitServices& services)
      : Body(body),
        Hp(profile.MaxHP),
        Buffs(detector, Hp),
        OnAttack(Buffs, detector),
        OnCritical(Buffs, detector),
        Skill(profile.Defense.UnitIndex, services.Time, services.Units, detector, Hp, Buffs, Ailments),
        AttackArea(profile.AttackArea, Skill),
        Attack(profile.Attack, Skill),
        Damage(profile.Defense, Hp, Skill, Buffs, services.Random),
        Block(profile.BlockLevel, profile.BlockRange, Skill),
        Speed(profile.Speed, Skill) {}

  // Members are initialized in this order, whatever the initializer list says, and destroyed in
  // reverse. A status passed to another's constructor must stay above it, as `Ailments` above
  // `Skill` and `Skill` above `Speed`.
  Model::BodyArea Body;
  GameHp Hp;
  Model::StatusCondition Ailments;
  Model::BuffDebuffStatus Buffs;
  Model::EnchantAttackEffectStatus OnAttack;
  Model::CriticalTargetingEffectStatus OnCritical;
  Model::SkillStatus Skill;
  UnitAttackAreaStatus AttackArea;
  UnitAttackStatus Attack;
  UnitDamageStatus Damage;
  UnitBlockStatus Block;
  UnitSpeedStatus Speed;
};

}  // namespace Vorlan::Domain::InGame::Model
