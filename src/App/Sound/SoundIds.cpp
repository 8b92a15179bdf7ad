/*
 * Turns the ids of music and effects into paths within the sounds' folder, by way of two constant
 * tables. The tables differ in form: music rows hold bare file names, to which the folder is added
 * on the way out, while effect rows hold whole paths, since some of them point into the music's
 * folder. An id without a row, like an empty name, comes out as an empty string, and no error is
 * raised here.
 */
#include "App/Sound/SoundIds.h"

#include <algorithm>
#include <utility>

namespace Vorlan::App::Sound {
namespace {

// Names without a folder: SoundBgmMap::GetFilePath puts "Bgm/" in front, so a row that had it
// already would get it twice. Bgm::Title ends up as "Bgm/Vorlan_BGM032_master".
constexpr std::pair<Bgm, std::string_view> MusicFiles[] = {
    {Bgm::Title, "Vorlan_BGM032_master"},           {Bgm::Home, "Vorlan_BGM033_master"},
    {Bgm::GachaEmissary, "Vorlan_BGM035_master"},   {Bgm::GachaResult, "Vorlan_BGM034_master"},
    {Bgm::Marathon, "Vorlan_BGM050_master"},        {Bgm::Ranking, "Vorlan_BGM051_master"},
    {Bgm::BossRush, "Vorlan_BGM052_master"},        {Bgm::MarathonBattle, "Vorlan_BGM054_master"},
    {Bgm::RankingBattle, "Vorlan_BGM055_master"},   {Bgm::VorlanStrondSelect, "Vorlan_BGM056_master"},
    {Bgm::NormalBattle, "Vorlan_BGM041_master"},    {Bgm::BattleBoss, "Vorlan_BGM045_master"},
    {Bgm::BattleDyingBoss, "Vorlan_BGM046_master"}, {Bgm::VictoryBgm, "Vorlan_BGM053_master"},
};

// These paths are used as they stand, so each row needs its folder. Two ids may name one file, as
// PlayerRankUp and BingoLine do; a change of the file for one leaves the other as it was.
constexpr std::pair<Se, std::string_view> EffectPaths[] = {
    {Se::PushTitle, "Se/Vorlan_SE001"},
    {Se::PushButton, "Se/Vorlan_SE002"},
    {Se::UnitPlacement, "Se/Vorlan_SE043"},
    {Se::UnitWithdrawal, "Se/Vorlan_SE045"},
    {Se::UnitDespawned, "Se/Vorlan_SE046"},
    {Se::AddedSpecialPoint, "Se/Vorlan_SE047"},
    {Se::SpecialSkillCutIn, "Se/Vorlan_SE049"},
    {Se::BastionDamage, "Se/Vorlan_SE051"},
    {Se::EnemyFortFallen, "Se/Vorlan_SE050"},
    {Se::Avoid, "Se/Vorlan_SE053"},
    {Se::Invincible, "Se/Vorlan_SE054"},
    {Se::Critical, "Se/Vorlan_SE052"},
    {Se::KnockBack, "Se/Vorlan_SE126"},
    {Se::ExecuteActiveSkill, "Se/Vorlan_SE048"},
    {Se::EnemyDespawned, "Se/Vorlan_SE111"},
    {Se::ClearRank1, "Se/Vorlan_SE116_01"},
    {Se::ClearRank2, "Se/Vorlan_SE116_02"},
    {Se::ClearRank3, "Se/Vorlan_SE116_03"},
    {Se::ReleaseArrow, "Se/Vorlan_SE118"},
    {Se::GetRareRewardItem, "Se/Vorlan_SE020"},
    {Se::GetNormalRewardItem, "Se/Vorlan_SE021"},
    {Se::UnitExpGaugeReinforce, "Se/Vorlan_SE004"},
    {Se::UnitLevelUp, "Se/Vorlan_SE005"},
    {Se::ArousalLevelUp, "Se/Vorlan_SE015"},
    {Se::EquipGadget, "Se/Vorlan_SE017"},
    {Se::EquipSubskill, "Se/Vorlan_SE018"},
    {Se::DecideUnit, "Se/Vorlan_SE019"},
    {Se::GachaEmissaryTab1, "Se/Vorlan_SE024_01"},
    {Se::GachaEmissaryTab2, "Se/Vorlan_SE024_02"},
    {Se::GachaEmissaryTab3, "Se/Vorlan_SE024_03"},
    {Se::GachaEmissaryTab1RareGold, "Se/Vorlan_SE027_01"},
    {Se::GachaEmissaryTab2RareGold, "Se/Vorlan_SE027_02"},
    {Se::GachaEmissaryTab3RareGold, "Se/Vorlan_SE027_03"},
    {Se::GachaEmissaryTab1RareRainbow, "Se/Vorlan_SE028_01"},
    {Se::GachaEmissaryTab2RareRainbow, "Se/Vorlan_SE028_02"},
    {Se::GachaEmissaryTab3RareRainbow, "Se/Vorlan_SE028_03"},
    {Se::GachaEmissaryAnimIn1, "Se/Vorlan_SE022"},
    {Se::GachaEmissaryAnimIn2, "Se/Vorlan_SE023"},
    {Se::GachaEmissaryAnimScan1, "Se/Vorlan_SE029"},
    {Se::GachaEmissaryAnimScan2, "Se/Vorlan_SE030"},
    {Se::GachaCrestIn, "Se/Vorlan_SE031"},
    {Se::GachaCrestOpenSingle, "Se/Vorlan_SE032_02"},
    {Se::GachaCrestOpenMulti, "Se/Vorlan_SE032"},
    {Se::UnitAcquireCloseUp1, "Se/Vorlan_SE033"},
    {Se::UnitAcquireCloseUp2, "Se/Vorlan_SE034"},
    {Se::UnitAwakingLevelUp, "Se/Vorlan_SE035"},
    {Se::BattleStart, "Bgm/Vorlan_JGL049_master"},
    {Se::BattleVictory, "Bgm/Vorlan_JGL047_master"},
    {Se::BattleDefeat, "Bgm/Vorlan_JGL048_master"},
    {Se::UnitNewGet, "Bgm/Vorlan_JGL057_master"},
    {Se::QuestClearUnlock, "Se/Vorlan_SE015"},
    {Se::AcquireRewardItemGet, "Se/Vorlan_SE047"},
    {Se::CycleEventRouletteStart, "Se/Vorlan_SE059"},
    {Se::PanelMissionPanelBreak, "Se/Vorlan_SE100"},
    {Se::UnitExpReinforce, "Se/Vorlan_SE003"},
    {Se::BattleUnitCellSelect, "Se/Vorlan_SE140"},
    {Se::BattleUnitSelect, "Se/Vorlan_SE127"},
    {Se::BattleSpecialSkill, "Se/Vorlan_SE128"},
    {Se::BattleAllyBaseSpawn, "Se/Vorlan_SE129"},
    {Se::UnitAcquireCloseUpStart, "Se/Vorlan_SE141"},
    {Se::QuestStart, "Bgm/Vorlan_JGL058_master"},
    {Se::PlayerRankUp, "Se/Vorlan_SE130"},
    {Se::BingoLine, "Se/Vorlan_SE130"},
    {Se::BingoComplete, "Se/Vorlan_SE132"},
    {Se::BingoGetReward, "Se/Vorlan_SE129"},
    {Se::GadgetAwakingLevelUp, "Se/Vorlan_SE016"},
};

// Searches from the top, so the order of the rows is free, but of two rows with the same id only
// the first would count. A new enum value still compiles without a row and then yields the empty
// view. The result points into the table's string literals and stays valid after the call.
std::string_view Find(const auto& table, auto id) {
  const auto entry = std::find_if(std::begin(table), std::end(table), [id](const auto& row) { return row.first == id; });
  return entry == std::end(table) ? std::string_view() : entry->second;
}

}  // namespace

// The overload of SoundBgmMap::GetFilePath for ids goes through here, so an id without a row gives
// an empty name and then an empty path.
std::string_view GetFileName(Bgm id) { return Find(MusicFiles, id); }

std::string SoundBgmMap::GetFilePath(std::string_view fileName) {
  // Without the test for an empty name the result would be "Bgm/", which callers could no longer
  // tell from a real path by asking whether it is empty.
  return fileName.empty() ? "" : fmt::format("Bgm/{}", fileName);
}

// Does not go through the overload for names, which would turn "Se/Vorlan_SE001" into
// "Se/Se/Vorlan_SE001".
std::string SoundSeMap::GetFilePath(Se id) { return std::string(Find(EffectPaths, id)); }

// "Vorlan_SE001" gives "Se/Vorlan_SE001", the same path as Se::PushTitle. A jingle cannot be
// reached this way, as its path in the table begins with "Bgm/".
std::string SoundSeMap::GetFilePath(std::string_view fileName) { return fileName.empty() ? "" : fmt::format("Se/{}", fileName); }

}  // namespace Vorlan::App::Sound
