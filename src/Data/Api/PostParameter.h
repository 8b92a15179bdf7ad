#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/OrderedMap.h"

/// The values that requests carry. A field's name is its key on the wire, and the order of the fields is kept.
namespace Vorlan::Data::Api::PostParameter {

using Fields = OrderedMap<std::string, std::string>;

/// Numbers travel as decimal text, lists of numbers joined by commas, and nested records as compact JSON.
template <DescribedRecord Record>
Fields GetParameter(const Record& record) {
  Fields fields;
  ForEachField(record, [&]<class Value>(std::string_view name, const Value& value) {
    std::string& text = fields[std::string(name)];
    if constexpr (std::is_same_v<Value, std::string>) {
      text = value;
    } else if constexpr (std::is_same_v<Value, std::vector<int>>) {
      for (const int number : value) text += (text.empty() ? "" : ",") + std::to_string(number);
    } else {
      text = Json::Write(value);
    }
  });
  return fields;
}

/// A list of chosen items.
template <class Item>
struct ItemParameter {
  std::vector<Item> Items;
  VORLAN_FIELDS(Items)
};

struct ItemUse {
  std::int64_t ItemId = 0;
  int Amount = 0;
  VORLAN_FIELDS(ItemId, Amount)
};

struct BattleStart {
  int ChapterId = 0;
  int QuestId = 0;
  int TeamId = 0;
  VORLAN_FIELDS(ChapterId, QuestId, TeamId)
};

struct CycleEventQuestBattleStart {
  int EventId = 0;
  int QuestId = 0;
  int TeamId = 0;
  VORLAN_FIELDS(EventId, QuestId, TeamId)
};

struct BattleSkip {
  int ChapterId = 0;
  int QuestId = 0;
  int TeamId = 0;
  int Laps = 0;
  VORLAN_FIELDS(ChapterId, QuestId, TeamId, Laps)
};

struct CycleEventQuestBattleSkip {
  int EventId = 0;
  int QuestId = 0;
  int TeamId = 0;
  int Laps = 0;
  VORLAN_FIELDS(EventId, QuestId, TeamId, Laps)
};

/// A cycle event passes its id as the chapter.
struct AutoBattle {
  int QuestType = 0;
  int ChapterId = 0;
  int QuestId = 0;
  int TeamId = 0;
  int Laps = 0;
  VORLAN_FIELDS(QuestType, ChapterId, QuestId, TeamId, Laps)
};

/// The bastion's remaining hit points, the battle's whole seconds, and the enemies and forts defeated.
struct BattleLogParameter {
  std::int64_t Life = 0;
  int RecordTime = 0;
  int EnemyDefeatCount = 0;
  VORLAN_FIELDS(Life, RecordTime, EnemyDefeatCount)
};

struct WinBattleResult {
  BattleLogParameter BattleLog;
  int MovieContinueCount = 0;
  int DiamondContinueCount = 0;
  VORLAN_FIELDS(BattleLog, MovieContinueCount, DiamondContinueCount)
};

struct StaminaItemParameter {
  std::vector<ItemUse> StaminaItems;
  VORLAN_FIELDS(StaminaItems)
};

struct UseStaminaItem {
  StaminaItemParameter StaminaItems;
  int DiamondAmount = 0;
  VORLAN_FIELDS(StaminaItems, DiamondAmount)
};

struct CycleEventData {
  int EventId = 0;
  VORLAN_FIELDS(EventId)
};
using RollRoulette = CycleEventData;
using CycleEventMissionData = CycleEventData;

struct MissionNormalRecieve {
  int MissionCategory = 0;
  std::vector<int> MissionIds;
  VORLAN_FIELDS(MissionCategory, MissionIds)
};
using ReceiveCycleEventMission = MissionNormalRecieve;

struct MissionPanel {
  int SheetId = 0;
  VORLAN_FIELDS(SheetId)
};

struct ExchangePurchaseItem {
  std::int64_t ExchangeItemId = 0;
  int PurchaseCount = 0;
  VORLAN_FIELDS(ExchangeItemId, PurchaseCount)
};

struct GachaPointPurchase {
  int LineupId = 0;
  ItemParameter<ExchangePurchaseItem> PurchaseItems;
  VORLAN_FIELDS(LineupId, PurchaseItems)
};
using UnitCoinPurchase = GachaPointPurchase;

struct ShopPurchaseItem {
  std::int64_t ShopItemId = 0;
  int PurchaseCount = 0;
  VORLAN_FIELDS(ShopItemId, PurchaseCount)
};

struct DiamondPurchase {
  ItemParameter<ShopPurchaseItem> PurchaseItems;
  VORLAN_FIELDS(PurchaseItems)
};

struct GachaRoll {
  int GachaLineupId = 0;
  int GachaSettingId = 0;
  int RollCount = 0;
  VORLAN_FIELDS(GachaLineupId, GachaSettingId, RollCount)
};

struct WishList {
  int GachaLineupId = 0;
  VORLAN_FIELDS(GachaLineupId)
};

struct WishSelect {
  int GachaLineupId = 0;
  std::int64_t UnitId = 0;
  VORLAN_FIELDS(GachaLineupId, UnitId)
};

struct EquipGadgetSubSkill {
  int GadgetId = 0;
  int GadgetSubSkillId = 0;
  int SkillSlotNum = 0;
  VORLAN_FIELDS(GadgetId, GadgetSubSkillId, SkillSlotNum)
};

struct SubSkillUse {
  int GadgetSubSkillId = 0;
  int Amount = 0;
  VORLAN_FIELDS(GadgetSubSkillId, Amount)
};

struct SubSkillMix {
  int Rarity = 0;
  ItemParameter<SubSkillUse> UseItems;
  VORLAN_FIELDS(Rarity, UseItems)
};

struct LoginBonusAdReward {
  int LoginBonusSettingId = 0;
  VORLAN_FIELDS(LoginBonusSettingId)
};

/// Pages count from 1. `ListType` 0 lists what waits, 1 what was received.
struct PresentList {
  int Page = 0;
  int ListType = 0;
  VORLAN_FIELDS(Page, ListType)
};

struct PresentReceive {
  int Page = 0;
  std::vector<int> Ids;
  VORLAN_FIELDS(Page, Ids)
};

/// The two places and `PlayInfoTypes` are numbers joined by "_".
struct ProfileUpdate {
  std::string Name;
  std::int64_t FavoriteUnitId = 0;
  std::string ProfileUnitPlace;
  std::string HomeUnitPlace;
  int EmblemId1 = 0;
  int EmblemId2 = 0;
  std::string PlayInfoTypes;
  VORLAN_FIELDS(Name, FavoriteUnitId, ProfileUnitPlace, HomeUnitPlace, EmblemId1, EmblemId2, PlayInfoTypes)
};

struct VorlanStrondUpdate {
  std::int64_t FirstSelectUnitId = 0;
  VORLAN_FIELDS(FirstSelectUnitId)
};

struct LevelUp {
  std::int64_t UnitId = 0;
  ItemParameter<ItemUse> UnitLevelItems;
  VORLAN_FIELDS(UnitId, UnitLevelItems)
};

struct ClassLevelUp {
  std::int64_t UnitId = 0;
  int ClassLevel = 0;
  VORLAN_FIELDS(UnitId, ClassLevel)
};

struct SkillLevelUp {
  std::int64_t UnitId = 0;
  int SkillLevel = 0;
  int SkillSlotNum = 0;
  VORLAN_FIELDS(UnitId, SkillLevel, SkillSlotNum)
};

/// Each slot is a unit id and three gadget ids joined by "_"; they travel as "Slot1", "Slot2" and so on.
struct TeamUpdate {
  int TeamId = 0;
  std::string Name;
  std::vector<std::string> Slots;
};

inline Fields GetParameter(const TeamUpdate& team) {
  Fields fields{{"TeamId", std::to_string(team.TeamId)}, {"Name", team.Name}};
  for (std::size_t i = 0; i < team.Slots.size(); ++i) fields.Set("Slot" + std::to_string(i + 1), team.Slots[i]);
  return fields;
}

}  // namespace Vorlan::Data::Api::PostParameter
