#pragma once

#include <optional>
#include <string>

#include "Domain/Master/Model/QuestType.h"

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::Data::Api {

/// The game server's endpoints and web pages. Nothing else builds its URLs. The container makes one over the settings in force.
class UrlDefine {
 public:
  /// The numbers are the server's. Those of the battles lie in the gaps; `BattleKind` gives them.
  enum class Kind {
    None = 0,
    MasterVersionList = 1,
    GetMasterData = 2,
    GetAppVersion = 3,
    User = 4,
    Login = 5,
    DebugApiList = 6,
    DebugApiBase = 7,
    DebugTutorialClearBattle = 8,
    LevelUp = 10,
    ClassLevelUp = 11,
    SkillLevelUp = 12,
    AutoQuestStart = 18,
    AutoQuestResult = 19,
    LimitedLineups = 69,
    UseStaminaItem = 70,
    TeamSave = 71,
    GachaLineup = 72,
    GachaRoll = 73,
    GachaWishList = 74,
    GachaWishSelect = 75,
    EquipGadgetSubSkill = 76,
    NormalList = 77,
    NormalReceive = 78,
    PanelList = 79,
    Profile = 80,
    ProfileUpdate = 81,
    ExchangeLineup = 82,
    ExchangeGachaPointPurchase = 83,
    ExchangeUnitCoinPurchase = 84,
    ShopLineup = 85,
    ShopDiamondPurchase = 86,
    TermsOfService = 90,
    PrivacyPolicy = 91,
    PaymentService = 92,
    Trade = 93,
    Kenri = 94,
    Help = 95,
    Inquiry = 96,
    Notice = 97,
    NoticeDetail = 98,
    GachaDetail = 99,
    GachaProbability = 100,
    Home = 101,
    StartUp = 102,
    TakeOver = 103,
    TakeOverCheck = 104,
    TakeOverRun = 105,
    PresentList = 106,
    PresentReceive = 107,
    VorlanStrond = 108,
    SeasonPassList = 109,
    SeasonPassUnlock = 110,
    SeasonPassReceive = 111,
    SeasonPassReceiveAll = 112,
    SeasonPassDetail = 113,
    CycleEventData = 114,
    CycleEventRollRoulette = 115,
    CycleEventMission = 123,
    ReceiveCycleEventMission = 124,
    LoginBonusAdReward = 125,
    LoginBonusList = 126,
    SubSkillMix = 127,
    ExpBoost = 128,
    EventScenarioLineups = 129,
    SerialCode = 130,
  };

  /// In the order of their numbers within a quest kind's block.
  enum class BattleOperation {
    BattleStart,
    WinBattleResult,
    LoseBattleResult,
    RetryBattle,
    MovieContinueBattle,
    DiamondContinueBattle,
    BattleSkip
  };

  /// None where the quest kind has no such endpoint.
  static std::optional<Kind> BattleKind(Domain::Master::Model::QuestType questType, BattleOperation operation);

  explicit UrlDefine(const Config::Global& config);

  /// The server's address with the API's version, before each path.
  [[nodiscard]] const std::string& GetPrefix() const { return prefix_; }

  /// Fails for a number without an endpoint.
  [[nodiscard]] std::string GetUrl(Kind kind) const { return prefix_ + PathOf(kind); }

  /// The same without the prefix, which the API client adds as it queues a request.
  [[nodiscard]] static std::string PathOf(Kind kind);

 private:
  std::string prefix_;
};

}  // namespace Vorlan::Data::Api
