/*
 * Turns endpoint numbers into paths and quest kinds with battle operations into endpoint numbers.
 * Fixed endpoints stand in a table with their paths, while battle endpoints are worked out from a
 * first number, a segment and an operation. `PathOf` searches the table first and then tries the
 * battles by running `BattleKind` over each pair, so the arithmetic lives in one place. Only the
 * prefix depends on the settings; it is built once in the constructor.
 */
#include "Data/Api/UrlDefine.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "Config/Global.h"
#include "Core/Log.h"

namespace Vorlan::Data::Api {
namespace {

using Domain::Master::Model::QuestType;
using Kind = UrlDefine::Kind;
using BattleOperation = UrlDefine::BattleOperation;

// Ends with a slash because the paths are appended directly and do not begin with one.
constexpr std::string_view ApiVersion = "v1/";

struct Endpoint {
  Kind kind;
  std::string_view path;
};

// Searched from the top by `kind`, so the order of rows has no effect as long as no number occurs
// twice. Battle endpoints have no rows here.
constexpr Endpoint Endpoints[] = {
    {Kind::None, ""},
    {Kind::MasterVersionList, "Masterdata/VersionList"},
    {Kind::GetMasterData, "Masterdata"},
    {Kind::User, "User"},
    {Kind::Login, "Login"},
    {Kind::DebugApiList, "Debug/ApiList"},
    {Kind::DebugApiBase, "Debug/"},
    {Kind::DebugTutorialClearBattle, "Debug/Tutorial/ClearBattle"},
    {Kind::LevelUp, "Unit/LevelUp"},
    {Kind::ClassLevelUp, "Unit/ClassLevelUp"},
    {Kind::SkillLevelUp, "Unit/SkillLevelUp"},
    {Kind::AutoQuestStart, "Quest/Auto/BattleStart"},
    {Kind::AutoQuestResult, "Quest/Auto/BattleResult"},
    {Kind::LimitedLineups, "Quest/Limited/Lineups"},
    {Kind::UseStaminaItem, "Stamina/UseStaminaItem"},
    {Kind::TeamSave, "Team/UpdateTeam"},
    {Kind::GachaLineup, "Gacha/Lineup"},
    {Kind::GachaRoll, "Gacha/Roll"},
    {Kind::GachaWishList, "Gacha/WishList"},
    {Kind::GachaWishSelect, "Gacha/WishSelect"},
    {Kind::EquipGadgetSubSkill, "Gadget/EquipGadgetSubSkill"},
    {Kind::NormalList, "Mission/Normal/List"},
    {Kind::NormalReceive, "Mission/Normal/Receive"},
    {Kind::PanelList, "Mission/Panel/List"},
    {Kind::Profile, "Profile"},
    {Kind::ProfileUpdate, "Profile/Update"},
    {Kind::ExchangeLineup, "Exchange/Lineup"},
    {Kind::ExchangeGachaPointPurchase, "Exchange/GachaPoint/Purchase"},
    {Kind::ExchangeUnitCoinPurchase, "Exchange/UnitCoin/Purchase"},
    {Kind::ShopLineup, "Shop/Lineup"},
    {Kind::ShopDiamondPurchase, "Shop/Diamond/Purchase"},
    {Kind::TermsOfService, "Webview/TermsOfService"},
    {Kind::PrivacyPolicy, "Webview/PrivacyPolicy"},
    {Kind::PaymentService, "Webview/PaymentService"},
    {Kind::Trade, "Webview/Trade"},
    {Kind::Kenri, "Webview/Kenri"},
    {Kind::Help, "Webview/Help"},
    {Kind::Inquiry, "Webview/Inquiry"},
    {Kind::Notice, "Webview/Notice"},
    {Kind::NoticeDetail, "Webview/NoticeDetail"},
    {Kind::GachaDetail, "Webview/Gacha/Detail"},
    {Kind::GachaProbability, "Webview/Gacha/Probability"},
    {Kind::Home, "Home"},
    {Kind::StartUp, "StartUp"},
    {Kind::TakeOver, "TakeOver"},
    {Kind::TakeOverCheck, "TakeOver/Check"},
    {Kind::TakeOverRun, "TakeOver/Run"},
    {Kind::PresentList, "Present/List"},
    {Kind::PresentReceive, "Present/Receive"},
    {Kind::VorlanStrond, "Unit/FirstSelectUnit"},
    {Kind::SeasonPassList, "SeasonPass/List"},
    {Kind::SeasonPassUnlock, "SeasonPass/UnLock"},
    {Kind::SeasonPassReceive, "SeasonPass/Receive"},
    {Kind::SeasonPassReceiveAll, "SeasonPass/ReceiveAll"},
    {Kind::SeasonPassDetail, "SeasonPass/Detail"},
    {Kind::CycleEventData, "Quest/MarathonEvent"},
    {Kind::CycleEventRollRoulette, "Quest/MarathonEvent/RouletteRoll"},
    {Kind::CycleEventMission, "Mission/Event/List"},
    {Kind::ReceiveCycleEventMission, "Mission/Event/Receive"},
    {Kind::LoginBonusAdReward, "LoginBonus/AdReward"},
    {Kind::LoginBonusList, "LoginBonus/List"},
    {Kind::SubSkillMix, "GadgetSubSkill/GachaRoll"},
    {Kind::ExpBoost, "ExpBoost"},
    {Kind::EventScenarioLineups, "Scenario/Lineups"},
    {Kind::SerialCode, "SerialCode/RewardItemForSerialCode"},
};

/// The consecutive endpoints of one quest kind.
struct BattleBlock {
  QuestType questType;
  std::string_view segment;
  int firstKind;
};

// A block takes seven numbers, one for each operation, as 20 to 26 for `MainHard`. `Main` has only
// five, 13 to 17, because 18 and 19 belong to the auto quest.
constexpr BattleBlock BattleBlocks[] = {
    {QuestType::Main, "Main", 13},
    {QuestType::MainHard, "MainHard", 20},
    {QuestType::ClassLevelItem, "ClassLevelItem", 27},
    {QuestType::SkillLevelItem, "SkillLevelItem", 34},
    {QuestType::SubSkill, "SubSkill", 41},
    {QuestType::UnitLevelItem, "UnitLevelItem", 48},
    {QuestType::Boss, "Boss", 55},
    {QuestType::Limited, "Limited", 62},
    {QuestType::CycleEvent, "MarathonEvent", 116},
};

// Indexed by the value of `BattleOperation`, so both must keep the same order and length.
constexpr std::array BattleOperationPaths = {"BattleStart",         "WinBattleResult",       "LoseBattleResult", "RetryBattle",
                                             "MovieContinueBattle", "DiamondContinueBattle", "BattleSkip"};

}  // namespace

// The parts are joined without a separator, so the base URL has to bring its own final slash.
UrlDefine::UrlDefine(const Config::Global& config) : prefix_(config.GetApiBaseUrl() + std::string(ApiVersion)) {}

std::optional<Kind> UrlDefine::BattleKind(QuestType questType, BattleOperation operation) {
  const auto block = std::ranges::find(BattleBlocks, questType, &BattleBlock::questType);
  if (block == std::end(BattleBlocks)) return std::nullopt;

  // The main kind has no continue endpoints, so its skip moves up into their place.
  if (questType == QuestType::Main && operation > BattleOperation::RetryBattle) {
    // Without this, continuing by diamonds would give 13 + 5 = 18, which is `AutoQuestStart`.
    if (operation != BattleOperation::BattleSkip) return std::nullopt;
    // The skip becomes 13 + 4 = 17; unmoved it would be 13 + 6 = 19, the number of
    // `AutoQuestResult`.
    operation = BattleOperation::MovieContinueBattle;
  }
  return static_cast<Kind>(block->firstKind + ToNumber(operation));
}

std::string UrlDefine::PathOf(Kind kind) {
  if (const auto endpoint = std::ranges::find(Endpoints, kind, &Endpoint::kind); endpoint != std::end(Endpoints)) {
    return std::string(endpoint->path);
  }
  for (const BattleBlock& block : BattleBlocks) {
    for (std::size_t i = 0; i < BattleOperationPaths.size(); ++i) {
      // An empty result never equals a kind, so the operations that `Main` lacks are passed over.
      // The path uses `i` and not the moved operation, so 17 gives "Quest/Main/BattleSkip".
      if (BattleKind(block.questType, static_cast<BattleOperation>(i)) == kind) {
        return fmt::format("Quest/{}/{}", block.segment, BattleOperationPaths[i]);
      }
    }
  }
  // Nothing is returned after this call, so `Fail` must not come back.
  Fail("No endpoint has the number {}.", ToNumber(kind));
}

}  // namespace Vorlan::Data::Api
