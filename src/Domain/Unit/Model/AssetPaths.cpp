/*
 * Builds the content paths of sprites, figure prefabs, projectiles and cinematics from a resource
 * id. The public functions only choose folder and prefix, while the shared helpers hold the
 * patterns. These strings must match the layout of the content, and a mismatch shows only when the
 * asset is loaded.
 */
#include "Domain/Unit/Model/AssetPaths.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Unit::Model::AssetPaths {
namespace {

// For id 101, UnitIcon gives the folder "Sprites/01_character/Strond/UnitIcon" and the name
// "Unit_101".
SpriteAddress Character(std::string_view folder, std::string_view prefix, const ResourceId& id) {
  return SpriteAddress::In(fmt::format("Sprites/01_character/{}", folder), fmt::format("{}{}", prefix, id.Value));
}

std::string_view Folder(FigureUse use) { return use == FigureUse::InGame ? "InGame" : "UI"; }

// Use and side appear twice, as folders and again in the file name, hence the numbered
// placeholders. BossFigure in battle with id 7 gives
// "Prefabs/Unit/Skeleton/InGame/Enemy/Boss/InGameEnemyUnit_7".
std::string Skeleton(FigureUse use, std::string_view side, std::string_view kind, const ResourceId& id) {
  return fmt::format("Prefabs/Unit/Skeleton/{0}/{1}/{2}/{0}{1}Unit_{3}", Folder(use), side, kind, id.Value);
}

// Only shooters are split by ground or air; a flying melee enemy still uses "Melee".
std::string_view KindOf(const UiEnemyModel& enemy) {
  switch (enemy.AttackActionType) {
    case AttackActionType::Melee:
      return "Melee";
    case AttackActionType::Shoot:
      return IsAir(enemy.GroundOrAir) ? "Air" : "Shooter";
  }
  // Reached only by a value outside the enumeration, which leaves the kind segment of the path
  // empty.
  return "";
}

}  // namespace

SpriteAddress UnitIcon(const ResourceId& id) { return Character("Strond/UnitIcon", "Unit_", id); }
SpriteAddress UnitMainView(const ResourceId& id) { return Character("Strond/UnitMainView", "Unit_MainView_", id); }
SpriteAddress UnitGachaResult(const ResourceId& id) { return Character("Strond/UnitGachaResult", "Unit_GachaResult_", id); }
SpriteAddress UnitFullView(const ResourceId& id) { return Character("Strond/UnitFullView", "Unit_FullView_", id); }
SpriteAddress AwakeningStone(const ResourceId& id) { return Character("Strond/UnitRarityItem", "UnitRarityItem_", id); }
SpriteAddress EnemySummaryIcon(const ResourceId& id) { return Character("Enemy/EnemySummaryIcon", "Unit_Enemy_Ingame_", id); }
SpriteAddress EnemyIcon(const ResourceId& id) { return Character("Enemy/EnemyIcon", "Unit_Enemy_", id); }

std::string AllyFigure(FigureUse use, const UiUnitModel& unit) {
  return Skeleton(use, "Ally", EnumName(unit.UniType), unit.ResourceId);
}
std::string EnemyFigure(FigureUse use, const UiEnemyModel& enemy) {
  return Skeleton(use, "Enemy", KindOf(enemy), enemy.ResourceId);
}
std::string BossFigure(FigureUse use, const ResourceId& id) { return Skeleton(use, "Enemy", "Boss", id); }
std::string FortFigure(FigureUse use, const ResourceId& id) {
  // Forts have no side or kind: id 7 on a screen gives "Prefabs/Fort/UI/UIFortUnit_7".
  return fmt::format("Prefabs/Fort/{0}/{0}FortUnit_{1}", Folder(use), id.Value);
}

std::string AllyProjectile(const ResourceId& id) { return "Prefabs/Unit/Projectile/AllyProjectile_" + id.Value; }
std::string EnemyProjectile(const ResourceId& id) { return "Prefabs/Unit/Projectile/EnemyProjectile_" + id.Value; }
std::string SpecialSkillCinematic(const ResourceId& id) {
  return fmt::format("SpecialSkills/Cinematics/{0}/{0}_SpecialSkill", id.Value);
}
// Extends the cinematic's path, so a change to that pattern moves both.
std::string SpecialSkillCutIn(const ResourceId& id) { return SpecialSkillCinematic(id) + "_Cutin"; }

}  // namespace Vorlan::Domain::Unit::Model::AssetPaths
