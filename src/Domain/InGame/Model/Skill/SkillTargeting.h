#pragma once

#include <span>

#include "Domain/InGame/Model/Fwd.h"
#include "Domain/InGame/Model/SkillFwd.h"
#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/Pixel.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Domain/Skill/Model/SkillVocabulary.h"

// The selectors choose a skill's targets among the units on the field and change nothing. There is one of each per battle.
namespace Vorlan::Domain::InGame::Model {

/// A unit or fort as the selectors see it. A cheap value.
class SkillTargetingUnit {
 public:
  explicit SkillTargetingUnit(IAllyUnit& ally);
  explicit SkillTargetingUnit(IEnemyUnit& enemy);
  explicit SkillTargetingUnit(IEnemyFort& fort);

  [[nodiscard]] ISkillEffectable& SkillEffectable() const { return *unit_; }
  [[nodiscard]] bool IsAlly() const { return ally_ != nullptr; }
  [[nodiscard]] IUniqueUnitIndex Index() const;
  [[nodiscard]] const Model::BodyArea& BodyArea() const;
  [[nodiscard]] bool InRelocating() const;
  [[nodiscard]] bool IsDead() const;
  /// False for tanks, melee enemies and forts.
  [[nodiscard]] bool HasAttackRange() const;
  /// Whether this is an ally that holds `other` back.
  [[nodiscard]] bool Blocks(const SkillTargetingUnit& other) const;
  /// Whether `type` leaves this unit out for being the skill's owner or for having no attack range.
  [[nodiscard]] bool IsExcludedBy(Skill::Model::TargetType type, const SkillTargetingUnit& owner) const;

 private:
  ISkillEffectable* unit_;
  const IAllyUnit* ally_ = nullptr;
  const IEnemyUnit* enemy_ = nullptr;
};

/// Whom a unit's skill aims at. The base of the active and the automatic skills.
class SkillTargetParameter {
 public:
  SkillTargetParameter(SkillTargetingUnit owner, Skill::Model::TargetSide side, Skill::Model::TargetType type, Pixel range,
                       int value)
      : owner_(owner), side_(side), type_(type), range_(range), value_(value) {}

  [[nodiscard]] const SkillTargetingUnit& TargetingOwner() const { return owner_; }
  [[nodiscard]] ISkillEffectable& Owner() const { return owner_.SkillEffectable(); }
  [[nodiscard]] const BodyArea& OwnerBodyArea() const { return owner_.BodyArea(); }
  [[nodiscard]] bool IsAllyOwner() const { return owner_.IsAlly(); }
  [[nodiscard]] Skill::Model::TargetSide TargetSide() const { return side_; }
  [[nodiscard]] Skill::Model::TargetType TargetingType() const { return type_; }
  /// Up to the edge of the target's hit area; 0 is unlimited.
  [[nodiscard]] Pixel TargetRange() const { return range_; }
  /// The number of targets; 0 is every candidate.
  [[nodiscard]] int TargetValue() const { return value_; }

 private:
  SkillTargetingUnit owner_;
  Skill::Model::TargetSide side_;
  Skill::Model::TargetType type_;
  Pixel range_;
  int value_;
};
using ISkillTargetParameter = SkillTargetParameter;

/// Chooses for an ally's active skill. Only a shooting owner reaches air enemies, and only a charger reaches forts.
class ActiveSkillTargeting {
 public:
  ActiveSkillTargeting(ISpawnedUnitList& spawnedUnitList, IRandomModule& random)
      : spawnedUnitList_(spawnedUnitList), random_(random) {}

  [[nodiscard]] SkillTargets GetTargets(const ISkillTargetParameter& owner, AttackActionType ownerAttackActionType,
                                        UnitType ownerUnitType) const;
  /// The same, but for a random type every unit that could be drawn.
  [[nodiscard]] SkillTargets GetAllCandidateTargets(const ISkillTargetParameter& owner, AttackActionType ownerAttackActionType,
                                                    UnitType ownerUnitType) const;

 private:
  [[nodiscard]] SkillTargets GetCandidates(const ISkillTargetParameter& owner, AttackActionType ownerAttackActionType,
                                           UnitType ownerUnitType) const;

  const ISpawnedUnitList& spawnedUnitList_;
  IRandomModule& random_;
};

/// Chooses for an automatic skill that runs once for each activation. Forts are never chosen.
class PassiveSkillTargeting {
 public:
  PassiveSkillTargeting(ISpawnedUnitList& spawnedUnitList, IRandomModule& random)
      : spawnedUnitList_(spawnedUnitList), random_(random) {}

  [[nodiscard]] SkillTargets GetTargets(const ISkillTargetParameter& owner) const;

 private:
  const ISpawnedUnitList& spawnedUnitList_;
  IRandomModule& random_;
};

/// Chooses, frame by frame, whom an aura covers. It never covers an ally that is being relocated.
class AutoSkillDuringStateTargeting {
 public:
  explicit AutoSkillDuringStateTargeting(ISpawnedUnitList& spawnedUnitList) : spawnedUnitList_(spawnedUnitList) {}

  /// When more units qualify than the skill takes, those already affected keep their place. Fails for a random type.
  [[nodiscard]] SkillTargets GetTargets(const ISkillTargetParameter& owner, SkillTargetSpan affectedTargets) const;
  /// The affected units that no longer qualify.
  [[nodiscard]] SkillTargets SelectNotTarget(const ISkillTargetParameter& owner, SkillTargetSpan affectedTargets) const;

 private:
  [[nodiscard]] SkillTargets GetTargetsAll(const ISkillTargetParameter& owner) const;

  const ISpawnedUnitList& spawnedUnitList_;
};

/// Chooses for a gimmick: every unit of its side or sides, allies first, wherever they are. Forts are never chosen.
class GimmickTargeting {
 public:
  explicit GimmickTargeting(ISpawnedUnitList& spawnedUnitList) : spawnedUnitList_(spawnedUnitList) {}

  [[nodiscard]] SkillTargets GetTargets(const IGimmick& gimmick) const;

 private:
  const ISpawnedUnitList& spawnedUnitList_;
};

/// The same for a gimmick that lasts.
class GimmickDuringStateTargeting final : public GimmickTargeting {
 public:
  explicit GimmickDuringStateTargeting(ISpawnedUnitList& spawnedUnitList) : GimmickTargeting(spawnedUnitList) {}

  /// The affected units that have left the field.
  [[nodiscard]] SkillTargets SelectNotTarget(const IGimmick& gimmick, SkillTargetSpan affectedTargets) const;
};

}  // namespace Vorlan::Domain::InGame::Model
