/*
 * Translates a unit's identity into the address of its prefab, its UI version, its projectile, its
 * cinematic or its icon. The helpers at the top build the paths that several methods share, and
 * the methods pass the finished address to the shared resource loader. Prefab loads go through
 * `LoadFor`, so a failure message names the method that was called, while icon loads report a
 * missing sprite as null.
 */
#include "Presentation/InGame/Service/UnitResourceLoader.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::InGame::Service {
namespace {

using Battle::AttackActionType;
using Battle::GroundOrAir;

// Ground or air matters only to shooters: one in the air is looked up under "Air", not "Shooter".
// A melee enemy is under "Melee" either way.
std::string_view KindFolder(AttackActionType action, GroundOrAir groundOrAir) {
  if (action == AttackActionType::Shoot) return IsGround(groundOrAir) ? "Shooter" : "Air";
  return action == AttackActionType::Melee ? "Melee" : "";
}

// `use` fills both the folder and the start of the file name. With "UI", "Boss" and the id "12"
// the path is "Prefabs/Unit/Skeleton/UI/Enemy/Boss/UIEnemyUnit_12".
std::string EnemyPath(std::string_view use, std::string_view kind, const Battle::ResourceId& id) {
  return fmt::format("Prefabs/Unit/Skeleton/{0}/Enemy/{1}/{0}EnemyUnit_{2}", use, kind, id.Value);
}

// The attacker's side picks the prefix, so an ally and an enemy with the same resource id have
// different projectiles: "AllyProjectile_12" and "EnemyProjectile_12".
std::string ProjectilePath(const Battle::AttackerUnitId& attacker) {
  return fmt::format("Prefabs/Unit/Projectile/{}Projectile_{}", attacker.IsAlly() ? "Ally" : "Enemy",
                     attacker.ResourceId().Value);
}

// The id is both the folder and the start of the file name: "12" gives
// "SpecialSkills/Cinematics/12/12_SpecialSkill".
std::string CinematicPath(const Battle::ResourceId& id) {
  return fmt::format("SpecialSkills/Cinematics/{0}/{0}_SpecialSkill", id.Value);
}

}  // namespace

Routine UnitResourceLoader::LoadUnitPrefabAsync(Battle::UnitType unitType, const ResourceId& id, OnTemplate onFinish,
                                                OnFailure onFailed) const {
  // `__func__` has to be written in each method, because it names the function it stands in. It
  // has static storage, so the pointer stays valid while the load waits. The formatted text of
  // `unitType` is a folder name, so changing that text changes the address.
  return loader_.LoadFor(__func__, fmt::format("Prefabs/Unit/Skeleton/InGame/Ally/{}/InGameAllyUnit_{}", unitType, id.Value),
                         onFinish, onFailed);
}

Routine UnitResourceLoader::LoadEnemyUnitPrefabAsync(AttackActionType action, GroundOrAir groundOrAir, const ResourceId& id,
                                                     OnTemplate onFinish, OnFailure onFailed) const {
  return loader_.LoadFor(__func__, EnemyPath("InGame", KindFolder(action, groundOrAir), id), onFinish, onFailed);
}

Routine UnitResourceLoader::LoadEnemyUnitUIAsync(AttackActionType action, GroundOrAir groundOrAir, const ResourceId& id,
                                                 OnTemplate onFinish, OnFailure onFailed) const {
  return loader_.LoadFor(__func__, EnemyPath("UI", KindFolder(action, groundOrAir), id), onFinish, onFailed);
}

// Bosses have a folder of their own, so neither the attack action nor ground or air is needed to
// find them.
Routine UnitResourceLoader::LoadBossPrefabAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed) const {
  return loader_.LoadFor(__func__, EnemyPath("InGame", "Boss", id), onFinish, onFailed);
}

Routine UnitResourceLoader::LoadBossUIAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed) const {
  return loader_.LoadFor(__func__, EnemyPath("UI", "Boss", id), onFinish, onFailed);
}

Routine UnitResourceLoader::LoadFortUnitPrefabAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed) const {
  return loader_.LoadFor(__func__, "Prefabs/Fort/InGame/InGameFortUnit_" + id.Value, onFinish, onFailed);
}

Routine UnitResourceLoader::LoadFortUnitUIAsync(const ResourceId& id, OnTemplate onFinish, OnFailure onFailed) const {
  return loader_.LoadFor(__func__, "Prefabs/Fort/UI/UIFortUnit_" + id.Value, onFinish, onFailed);
}

Routine UnitResourceLoader::LoadProjectilePrefabAsync(const Battle::AttackerUnitId& attacker, OnTemplate onFinish,
                                                      OnFailure onFailed) const {
  return loader_.LoadFor(__func__, ProjectilePath(attacker), onFinish, onFailed);
}

Routine UnitResourceLoader::LoadSpecialSkillAnimatorPrefabAsync(const ResourceId& id, OnTemplate onFinish,
                                                                OnFailure onFailed) const {
  return loader_.LoadFor(__func__, CinematicPath(id), onFinish, onFailed);
}

// The cut-in lies beside the main cinematic, under the same name with "_Cutin" added.
Routine UnitResourceLoader::LoadSpecialSkillCutinAnimatorPrefabAsync(const ResourceId& id, OnTemplate onFinish,
                                                                     OnFailure onFailed) const {
  return loader_.LoadFor(__func__, CinematicPath(id) + "_Cutin", onFinish, onFailed);
}

// The prefix belongs to the name and not to the folder, because `LoadIcon` uses the name for the
// atlas and for the sprite in it. The id "12" needs both to be called "Unit_12".
Routine UnitResourceLoader::LoadAllyUnitIconAsync(const ResourceId& id, OnSprite onFinish) const {
  return loader_.LoadIcon("Sprites/01_character/Strond/UnitIcon/", "Unit_" + id.Value, onFinish);
}

Routine UnitResourceLoader::LoadEnemyUnitIconAsync(const ResourceId& id, OnSprite onFinish) const {
  return loader_.LoadIcon("Sprites/01_character/Enemy/EnemySummaryIcon/", "Unit_Enemy_Ingame_" + id.Value, onFinish);
}

}  // namespace Vorlan::Presentation::InGame::Service
