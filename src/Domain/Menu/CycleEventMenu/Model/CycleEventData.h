#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "App/Modal/Parameters.h"
#include "Core/DateTime.h"
#include "Core/Math.h"
#include "Domain/Item/Model/Item.h"
#include "Domain/Menu/HomeMenu/Model/EventLineup.h"

/// A cycle event's quests earn points, which pay for a roulette that fills bingo sheets. A sheet is three by three with a free
/// centre; its other squares have the ids 1 to 8 in reading order.
namespace Vorlan::Domain::Menu::CycleEventMenu::Model {

inline constexpr int BingoSquareCount = 8;

struct BingoSquareReward {
  int SquareId = 0;
  Item::Model::Reward Reward;
};

/// What a number of open lines earns.
struct BingoLineReward {
  int SheetId = 0;
  int LineCount = 0;
  std::vector<Item::Model::Reward> Rewards;
};

/// What finishing a sheet earns.
struct CompletedReward {
  int SheetId = 0;
  Item::Model::Reward Reward;
  std::string FeaturedRewardImage;
  bool IsGet = false;
};

struct BingoReward {
  int SheetNumber = 0;
  std::vector<BingoSquareReward> SquareRewards;
  std::vector<BingoLineReward> LineRewards;
  Model::CompletedReward CompletedReward;
};

struct BingoData {
  int SheetId = 0;
  int SquareRewardGroupId = 0;
  int LineRewardGroupId = 0;
  BingoReward Reward;
};

/// An event as the server defines it: its lineup, with what its own screens add.
struct CycleEventData : HomeMenu::Model::EventLineup {
  std::string LogoImageName;
  std::vector<BingoData> BingoDatas;
  /// The missions that wait to be received.
  int MissionCount = 0;

  [[nodiscard]] const BingoData* GetBingoData(int sheetId) const {
    const auto found = std::ranges::find(BingoDatas, sheetId, &BingoData::SheetId);
    return found == BingoDatas.end() ? nullptr : &*found;
  }
};

/// A line of the sheet: rows, columns and diagonals count from 0 to 7. The position is from the sheet's centre, with y up.
struct BingoLineData {
  int PatternIndex = 0;
  Vector2 Position;
  int LineTemplateNumber = 0;

  bool operator==(const BingoLineData&) const = default;
};

/// The rolls of one request, in order. `LineRewardList` holds only what these rolls newly earned.
struct RollRouletteResultInfo {
  int RollCount = 0;
  int UsedPoint = 0;
  std::vector<int> Hits;
  int Bingo = 0;
  std::vector<Item::Model::Reward> SquareRewardList;
  std::vector<Item::Model::Reward> LineRewardList;
};

struct UserQuestClearData {
  int EventId = 0;
  int QuestId = 0;
  int RecordTime = 0;
};

struct UserQuestMissionData {
  int EventId = 0;
  int QuestId = 0;
  bool Condition1 = false;
  bool Condition2 = false;
  bool Condition3 = false;
  bool IsCompleted = false;
};

struct UserEventPointData {
  int EventId = 0;
  std::uint64_t Amount = 0;
};

/// A sheet that the player has played, in its present loop.
struct UserBingoRouletteData {
  int EventId = 0;
  int SheetId = 0;
  int LoopCount = 0;
  int HitCount = 0;
  int RollCount = 0;
};

struct UserBingoHitsData {
  int EventId = 0;
  int SheetId = 0;
  int LoopCount = 0;
  int SquareId = 0;
};

struct UserReceivedBingoRewardData {
  int EventId = 0;
  int SheetId = 0;
  int LoopCount = 0;
  int LineCount = 0;
};

/// A snapshot of the player's progress in an event. The look-ups of sheets answer -1 where there is no record.
struct UserEventData {
  std::vector<UserQuestClearData> QuestClearDatas;
  std::vector<UserQuestMissionData> QuestMissionDatas;
  std::vector<UserEventPointData> EventPointDatas;
  std::vector<UserBingoRouletteData> BingoRouletteDatas;
  std::vector<UserBingoHitsData> BingoHitsDatas;
  std::vector<UserReceivedBingoRewardData> ReceivedBingoRewardDatas;

  [[nodiscard]] std::uint64_t GetEventPoint(int eventId) const;
  /// The last unfinished sheet; the first sheet when all are finished.
  [[nodiscard]] int GetBingoSheetId(int eventId) const;
  /// The rolls made on that sheet.
  [[nodiscard]] int GetRouletteRollCount(int eventId) const;
  [[nodiscard]] int GetBingoHitCount(int eventId, int sheetId) const;
  [[nodiscard]] int GetBingoSheetLoopCount(int eventId, int sheetId) const;
  [[nodiscard]] std::vector<int> GetBingoHitSquareIds(int eventId, int sheetId, int loopCount) const;
};

/// The rewards of all sheets, and which of them the player has.
class ModalRewardListParameters final : public App::Modal::Parameters {
 public:
  ModalRewardListParameters(int eventId, std::vector<BingoData> bingoDatas, Model::UserEventData userEventData)
      : EventId(eventId), BingoDatas(std::move(bingoDatas)), UserEventData(std::move(userEventData)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/CycleEvent/ModalRewardList"; }

  const int EventId;
  const std::vector<BingoData> BingoDatas;
  const Model::UserEventData UserEventData;
};

}  // namespace Vorlan::Domain::Menu::CycleEventMenu::Model
