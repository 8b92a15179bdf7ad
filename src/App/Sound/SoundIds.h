#pragma once

#include <string>
#include <string_view>

#include "Core/Enum.h"

namespace Vorlan::App::Sound {

VORLAN_ENUM(Bgm, Title, Home, GachaEmissary, GachaResult, Marathon, Ranking, BossRush, MarathonBattle, RankingBattle,
            VorlanStrondSelect, NormalBattle, BattleBoss, BattleDyingBoss, VictoryBgm);

VORLAN_ENUM(Se, PushTitle, PushButton, UnitPlacement, UnitWithdrawal, UnitDespawned, AddedSpecialPoint, SpecialSkillCutIn,
            BastionDamage, EnemyFortFallen, Avoid, Invincible, Critical, KnockBack, ExecuteActiveSkill, EnemyDespawned,
            ClearRank1, ClearRank2, ClearRank3, ReleaseArrow, GetRareRewardItem, GetNormalRewardItem, UnitExpGaugeReinforce,
            UnitLevelUp, ArousalLevelUp, EquipGadget, EquipSubskill, DecideUnit, GachaEmissaryTab1, GachaEmissaryTab2,
            GachaEmissaryTab3, GachaEmissaryTab1RareGold, GachaEmissaryTab2RareGold, GachaEmissaryTab3RareGold,
            GachaEmissaryTab1RareRainbow, GachaEmissaryTab2RareRainbow, GachaEmissaryTab3RareRainbow, GachaEmissaryAnimIn1,
            GachaEmissaryAnimIn2, GachaEmissaryAnimScan1, GachaEmissaryAnimScan2, GachaCrestIn, GachaCrestOpenSingle,
            GachaCrestOpenMulti, UnitAcquireCloseUp1, UnitAcquireCloseUp2, UnitAwakingLevelUp, BattleStart, BattleVictory,
            BattleDefeat, UnitNewGet, QuestClearUnlock, AcquireRewardItemGet, CycleEventRouletteStart, PanelMissionPanelBreak,
            UnitExpReinforce, BattleUnitCellSelect, BattleUnitSelect, BattleSpecialSkill, BattleAllyBaseSpawn,
            UnitAcquireCloseUpStart, QuestStart, PlayerRankUp, BingoLine, BingoComplete, BingoGetReward, GadgetAwakingLevelUp);

/// Empty for a value that is not listed.
[[nodiscard]] std::string_view GetFileName(Bgm id);

/// Where music lies within the sounds' folder. No name gives no path.
namespace SoundBgmMap {
[[nodiscard]] std::string GetFilePath(std::string_view fileName);
[[nodiscard]] inline std::string GetFilePath(Bgm id) { return GetFilePath(GetFileName(id)); }
}  // namespace SoundBgmMap

/// Where effects lie within the sounds' folder. Some share a file, and the jingles are kept with the music.
namespace SoundSeMap {
/// Empty for a value that is not listed.
[[nodiscard]] std::string GetFilePath(Se id);
/// An effect named by its file, as stories name them. No name gives no path.
[[nodiscard]] std::string GetFilePath(std::string_view fileName);
}  // namespace SoundSeMap

}  // namespace Vorlan::App::Sound
