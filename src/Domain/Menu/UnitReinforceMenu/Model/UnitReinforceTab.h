#pragma once

#include "App/ScrollRect/ItemList.h"
#include "Core/Enum.h"
#include "Domain/Unit/Model/Unison.h"

namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model {

VORLAN_ENUM(UnitReinforceTab, UnitLevelUp, SkillLevelUp, ClassLevelUp, UnitDetail);

/// What the lists of the detail tab scroll through.
using SkillListScrollItem = App::ScrollRect::ItemList<Unit::Model::Skill>;
using UnizonScrollItem = App::ScrollRect::ItemList<Unit::Model::UnisonPtr>;
using Unit::Model::UnisonUnitListScrollItem;

}  // namespace Vorlan::Domain::Menu::UnitReinforceMenu::Model
