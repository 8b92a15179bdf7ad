#pragma once

#include "Core/Enum.h"

namespace Vorlan::Domain::Master::Model {

/// The kinds of quest. The numbers are shared with the server, master data and the stores.
VORLAN_ENUM(QuestType, Main = 1, MainHard, Boss, ClassLevelItem, SkillLevelItem, SubSkill, UnitLevelItem, Limited, CycleEvent,
            IntroTutorial = 999);

/// What wins a battle.
VORLAN_ENUM(QuestClearType, ClearAllWave = 1, DefeatAllBoss, TimeUp);

constexpr bool IsClearAllWave(QuestClearType type) { return type == QuestClearType::ClearAllWave; }
constexpr bool IsDefeatAllBoss(QuestClearType type) { return type == QuestClearType::DefeatAllBoss; }
constexpr bool IsTimeUp(QuestClearType type) { return type == QuestClearType::TimeUp; }

}  // namespace Vorlan::Domain::Master::Model
