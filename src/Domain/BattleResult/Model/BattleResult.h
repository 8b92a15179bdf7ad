#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Domain/Item/Model/Item.h"
#include "Domain/Unit/Model/Unit.h"

// The server's answer to a won battle, as the victory and result screens read it.
namespace Vorlan::Domain::BattleResult::Model {

/// What one hero gained.
struct BattleResultUnitData {
  /// The hero after the battle; none when the player no longer has it.
  Domain::Unit::Model::UnitPtr Unit;
  int BeforeLevel = 0;
  int AfterLevel = 0;
  int BeforeExp = 0;
  int AfterExp = 0;

  /// 0 without a hero.
  [[nodiscard]] std::int64_t UnitId() const { return Unit ? Unit->Profile().UnitID : 0; }
};

struct BattleResultRewardData {
  Domain::Item::Model::ItemPtr Item;
  int Amount = 0;

  [[nodiscard]] Domain::Item::Model::ItemType ItemType() const { return Item->ItemType(); }
  [[nodiscard]] std::int64_t ItemId() const { return Item->ItemID(); }
  [[nodiscard]] const std::string& Name() const { return Item->Name(); }
  [[nodiscard]] const std::string& Description() const { return Item->Description(); }
  [[nodiscard]] const std::string& AtlasName() const { return Item->AtlasName(); }
  [[nodiscard]] const std::string& SpriteName() const { return Item->SpriteName(); }
};

struct BattleResultStageRewardData {
  /// Absent when the server sent no such category.
  using Category = std::optional<std::vector<BattleResultRewardData>>;

  int ClearCoin = 0;
  Category ClearRankCompleteRewards;
  Category ClearRankRewards;
  Category QuestRewards;
  Category FirstClearRewards;
  Category AdditionalRewards;
  /// The gadget sub-skills among all categories, in their order.
  std::vector<int> SubSkillIds;
  /// The sub-skills that the player did not own before the battle.
  std::vector<int> NewSubSkillIds;
  std::uint64_t EventPoint = 0;
  /// The player's present total of an event's points.
  std::function<std::uint64_t(int eventId)> TotalEventPointFunc;
};

struct BattleResultPlayerLevelUpData {
  int PlayerLevelUpValue = 0;
  int HealValue = 0;
};

struct BattleResultInfo {
  /// One for each hero that fought.
  std::vector<BattleResultUnitData> Units;
  BattleResultStageRewardData Rewards;
  /// The clear ranks that this battle updated.
  std::vector<int> UpdateClearRank;
  BattleResultPlayerLevelUpData PlayerLevelUp;
  bool IsPassEffect = false;
  int Lap = 1;
};

}  // namespace Vorlan::Domain::BattleResult::Model
