/*
 * Declares one loading method for each kind of unit content, so that callers pass ids and
 * attributes and never build a path. Each method returns a routine from the shared resource loader
 * and keeps no state of its own.
 */
#pragma once

#include "Domain/InGame/Model/Value/BattleIds.h"
#include "Domain/InGame/Model/Value/UnitVocabulary.h"
#include "Presentation/InGame/Service/ResourceLoader.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::Service {

/// Knows the addresses of all that belongs to a hero, an enemy or a fort.
class UnitResourceLoader {
 public:
  using ResourceId = Battle::ResourceId;

  // Only a reference is kept, so the resource loader must outlive this object.
  explicit UnitResourceLoader(IResourceLoader& resourceLoader) : loader_(resourceLoader) {}

  Routine LoadUnitPrefabAsync(Battle::UnitType unitType, const ResourceId& id, OnTemplate onFinish,
                              OnFailure onFailed = {}) const;
  // The action and ground or air choose the folder, so they must be the enemy's own values and not
  // just any valid ones.
  Routine LoadEnemyUnitPrefabAsync(Battle::AttackActionType action, Battle::GroundOrAir groundOrAir, const ResourceId& id,
                                   OnTemplate onFinish, OnFailure onFailed = {}) const;
  Routine LoadEnemyUnitUIAsync(Battle::AttackActionType action, Battle::GroundOrAir groundOrAir, const ResourceId& id,
                               OnTemplate onFinish, OnFailure onFailed = {}) const;
  Routine LoadBossPrefabAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed = {}) const;
  Routine LoadBossUIAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed = {}) const;
  Routine LoadFortUnitPrefabAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed = {}) const;
  Routine LoadFortUnitUIAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed = {}) const;
  // Icons have no failure callback: `onFinish` gets null when the sprite is missing.
  Routine LoadAllyUnitIconAsync(const ResourceId& id, OnSprite onFinish) const;
  Routine LoadEnemyUnitIconAsync(const ResourceId& id, OnSprite onFinish) const;
  // The attacker's id supplies both the side and the resource id that the address needs.
  Routine LoadProjectilePrefabAsync(const Battle::AttackerUnitId& attacker, OnTemplate onFinish, OnFailure onFailed = {}) const;
  Routine LoadSpecialSkillAnimatorPrefabAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed = {}) const;
  Routine LoadSpecialSkillCutinAnimatorPrefabAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed = {}) const;

 private:
  // The alias is a const type, so only the loader's const methods can be called through it.
  IResourceLoader& loader_;
};
using IUnitResourceLoader = const UnitResourceLoader;

}  // namespace Vorlan::Presentation::InGame::Service
