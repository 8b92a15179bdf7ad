#pragma once

#include <string>

#include "Domain/Item/Model/SpriteAddress.h"
#include "Domain/Unit/Model/Enemy.h"
#include "Domain/Unit/Model/Unit.h"

namespace Vorlan::Domain::Unit::Model {

/// Where the art of a unit, an enemy or a fort lies in the downloadable content.
namespace AssetPaths {

using Item::Model::SpriteAddress;

/// A figure comes in two forms: for the battle field and for the screens.
enum class FigureUse { InGame, UI };

SpriteAddress UnitIcon(const ResourceId& id);
SpriteAddress UnitMainView(const ResourceId& id);
SpriteAddress UnitGachaResult(const ResourceId& id);
SpriteAddress UnitFullView(const ResourceId& id);
SpriteAddress AwakeningStone(const ResourceId& id);
SpriteAddress EnemySummaryIcon(const ResourceId& id);
SpriteAddress EnemyIcon(const ResourceId& id);

std::string AllyFigure(FigureUse use, const UiUnitModel& unit);
std::string EnemyFigure(FigureUse use, const UiEnemyModel& enemy);
std::string BossFigure(FigureUse use, const ResourceId& id);
std::string FortFigure(FigureUse use, const ResourceId& id);

std::string AllyProjectile(const ResourceId& id);
std::string EnemyProjectile(const ResourceId& id);
std::string SpecialSkillCinematic(const ResourceId& id);
std::string SpecialSkillCutIn(const ResourceId& id);

}  // namespace AssetPaths

}  // namespace Vorlan::Domain::Unit::Model
