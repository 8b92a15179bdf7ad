/*
 * Models the player's state as plain records that are read from the server's JSON and handed on to
 * the stores. `UserUpdate` is the outermost: it names stores and carries one `User`, whose
 * optional fields hold single records and lists of rows. Row types other than `Tutorial` offer
 * `GetPrimaryKey`, the value that identifies a row within its list; the single records have none.
 * The quest types are templates over a key struct, so chapter quests and cycle event quests share
 * their fields and differ only in how a quest is named and in the type of one flag.
 */
#pragma once

#include <array>
#include <tuple>

#include "Core/Json/Json.h"

/// The state of the player as the server sends it. Dates are texts; a flag of type `int` is 1 or 0.
namespace Vorlan::Data::Api::Response::User {

struct AppPayAccount {
  std::string AppPayUserId;
  VORLAN_FIELDS(AppPayUserId)
};

// `User` holds this as one optional record and not as a list, so it needs no key although it names
// a quest.
struct AutoQuestBattle {
  int QuestType = 0;
  int ChapterId = 0;
  int QuestId = 0;
  int TeamId = 0;
  int IsAuto = 0;
  int Lap = 0;
  int LapTime = 0;
  std::string BattleStartDate;
  std::string BattleEndDate;
  VORLAN_FIELDS(QuestType, ChapterId, QuestId, TeamId, IsAuto, Lap, LapTime, BattleStartDate, BattleEndDate)
};

struct ExpBoost {
  int DayBoostOnCount = 0;
  std::string BoostGameDate;
  int BoostCount = 0;
  VORLAN_FIELDS(DayBoostOnCount, BoostGameDate, BoostCount)
};

struct PlayerInfo {
  int Id = 0;
  std::int64_t Value = 0;
  VORLAN_FIELDS(Id, Value)
};

/// The two places are unit ids joined by "_".
struct Profile {
  std::string Name;
  std::int64_t FavoriteUnitId = 0;
  // A text such as "12_34_56" stands for the units 12, 34 and 56, in that order.
  std::string ProfileUnitPlace;
  std::string HomeUnitPlace;
  int EmblemId1 = 0;
  int EmblemId2 = 0;
  std::vector<int> PlayInfoTypes;
  VORLAN_FIELDS(Name, FavoriteUnitId, ProfileUnitPlace, HomeUnitPlace, EmblemId1, EmblemId2, PlayInfoTypes)
};

struct UserAttribute {
  int Level = 0;
  int TotalExp = 0;
  int Stamina = 0;
  int StaminaMax = 0;
  std::string LastHealTime;
  VORLAN_FIELDS(Level, TotalExp, Stamina, StaminaMax, LastHealTime)
};

struct UserCoin {
  // The amount is unsigned, so compare before subtracting: 5 - 8 would not give -3 but wrap round
  // to a huge number. The same holds for the other `std::uint64_t` amounts here.
  std::uint64_t Coin = 0;
  VORLAN_FIELDS(Coin)
};

/// The free diamonds.
struct UserDiamond {
  // Paid diamonds come in a record of their own, so a total needs both, and either one may be
  // absent from an update.
  int Diamond = 0;
  VORLAN_FIELDS(Diamond)
};

struct UserPaidDiamond {
  int PaidDiamond = 0;
  VORLAN_FIELDS(PaidDiamond)
};

struct UserUnitCoin {
  std::uint64_t Amount = 0;
  VORLAN_FIELDS(Amount)
};

struct QuestSkipTicket {
  std::uint64_t Amount = 0;
  VORLAN_FIELDS(Amount)
};

struct Emblem {
  int EmblemId = 0;
  std::string CreatedAt;
  VORLAN_FIELDS(EmblemId, CreatedAt)
  [[nodiscard]] auto GetPrimaryKey() const { return EmblemId; }
};

// One hit square of a bingo sheet. `LoopCount` is left out of the key, so square 7 of sheet 1 in
// event 3 has the key (3, 1, 7) in every loop, and a row from a later loop counts as the same row.
struct EventBingoHit {
  int EventId = 0;
  int SheetId = 0;
  int LoopCount = 0;
  int SquareId = 0;
  VORLAN_FIELDS(EventId, SheetId, LoopCount, SquareId)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(EventId, SheetId, SquareId); }
};

// Keyed by the number of lines and not by a square: the rewards for one line and for two lines on
// the same sheet are separate rows. As with the hits, the loop is no part of the key.
struct EventBingoReward {
  int EventId = 0;
  int SheetId = 0;
  int LoopCount = 0;
  int LineCount = 0;
  VORLAN_FIELDS(EventId, SheetId, LoopCount, LineCount)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(EventId, SheetId, LineCount); }
};

// The counters of a whole sheet, so event and sheet are key enough. A new loop, hit or roll
// changes the row and does not make another.
struct EventBingoRoulette {
  int EventId = 0;
  int SheetId = 0;
  int LoopCount = 0;
  int HitCount = 0;
  int RollCount = 0;
  VORLAN_FIELDS(EventId, SheetId, LoopCount, HitCount, RollCount)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(EventId, SheetId); }
};

struct EventPoint {
  int EventId = 0;
  std::uint64_t Amount = 0;
  VORLAN_FIELDS(EventId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return EventId; }
};

struct GachaExchangePoint {
  int GachaExchangePointId = 0;
  int Point = 0;
  VORLAN_FIELDS(GachaExchangePointId, Point)
  [[nodiscard]] auto GetPrimaryKey() const { return GachaExchangePointId; }
};

struct GachaPoint {
  int GachaPointId = 0;
  std::uint64_t Point = 0;
  VORLAN_FIELDS(GachaPointId, Point)
  [[nodiscard]] auto GetPrimaryKey() const { return GachaPointId; }
};

struct GachaTicket {
  int GachaTicketId = 0;
  int Amount = 0;
  VORLAN_FIELDS(GachaTicketId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return GachaTicketId; }
};

// The key is the gadget's id alone, so two rows with the same `GadgetId` cannot be told apart by
// key. The three sub-skills are numbered fields of the row and refer to sub-skills by id.
struct Gadget {
  int GadgetId = 0;
  int Level = 0;
  int GadgetSubSkillId1 = 0;
  int GadgetSubSkillId2 = 0;
  int GadgetSubSkillId3 = 0;
  std::string CreatedAt;
  VORLAN_FIELDS(GadgetId, Level, GadgetSubSkillId1, GadgetSubSkillId2, GadgetSubSkillId3, CreatedAt)
  [[nodiscard]] auto GetPrimaryKey() const { return GadgetId; }
};

struct GadgetSubSkill {
  int GadgetSubSkillId = 0;
  int Amount = 0;
  std::string CreatedAt;
  VORLAN_FIELDS(GadgetSubSkillId, Amount, CreatedAt)
  [[nodiscard]] auto GetPrimaryKey() const { return GadgetSubSkillId; }
};

// Keyed by its own `Id` and not by the item, so two presents of the same item remain two rows.
// Unlike the `int` flags of other records, `IsReceived` is a real `bool`.
struct Present {
  int Id = 0;
  int ItemType = 0;
  std::int64_t ItemId = 0;
  int Amount = 0;
  int ExtendValue = 0;
  bool IsReceived = false;
  std::string ReceivedAt;
  std::string ExpiresDate;
  std::string Comment;
  VORLAN_FIELDS(Id, ItemType, ItemId, Amount, ExtendValue, IsReceived, ReceivedAt, ExpiresDate, Comment)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};

/// `ExpiresDate` is empty for an item that never expires.
struct StaminaRecoveryItem {
  // The expiry date is not part of the key, so rows with the same item id but different dates have
  // equal keys.
  std::int64_t StaminaRecoveryItemId = 0;
  int Amount = 0;
  std::string ExpiresDate;
  VORLAN_FIELDS(StaminaRecoveryItemId, Amount, ExpiresDate)
  [[nodiscard]] auto GetPrimaryKey() const { return StaminaRecoveryItemId; }
};

/// Each slot is a unit id and three gadget ids joined by "_", with 0 for an empty place.
struct Team {
  int TeamId = 0;
  std::string Name;
  // For example, "12_5_0_0" is unit 12 with gadget 5 in its first place and two empty places.
  std::string Slot1;
  std::string Slot2;
  std::string Slot3;
  std::string Slot4;
  std::string Slot5;
  std::string Slot6;
  std::string Slot7;
  std::string Slot8;
  std::string Slot9;
  std::string Slot10;
  std::string Slot11;
  std::string Slot12;
  VORLAN_FIELDS(TeamId, Name, Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10, Slot11, Slot12)
  [[nodiscard]] auto GetPrimaryKey() const { return TeamId; }
  // Gives the twelve slots in order, so that callers can loop over them; `SlotN` stands at index N
  // - 1, as `Slot1` at 0 and `Slot12` at 11. The views point into this team's own strings and copy
  // nothing. They must not outlive the team or be used after a slot is changed, and calling this
  // on a temporary leaves them dangling once the statement ends.
  [[nodiscard]] std::array<std::string_view, 12> SlotsProperty() const {
    return {Slot1, Slot2, Slot3, Slot4, Slot5, Slot6, Slot7, Slot8, Slot9, Slot10, Slot11, Slot12};
  }
};

struct Tutorial {
  int TutorialId = 0;
  VORLAN_FIELDS(TutorialId)
};

// Holds the levels but not the experience, which comes in `UnitLevelExp` under the same `UnitId`.
// The two lists are separate optionals, so an update may bring one without the other.
struct Unit {
  std::int64_t UnitId = 0;
  int Rarity = 0;
  int Level = 0;
  int ClassLevel = 0;
  int ActiveSkillLevel = 0;
  int PassiveSkillLevel1 = 0;
  int PassiveSkillLevel2 = 0;
  std::string CreatedAt;
  VORLAN_FIELDS(UnitId, Rarity, Level, ClassLevel, ActiveSkillLevel, PassiveSkillLevel1, PassiveSkillLevel2, CreatedAt)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitId; }
};

struct UnitClassLevelItem {
  std::int64_t UnitClassLevelItemId = 0;
  int Amount = 0;
  VORLAN_FIELDS(UnitClassLevelItemId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitClassLevelItemId; }
};

// Shares its key with `Unit`, which is how the experience is matched to the unit. The total is
// unsigned and 64 bits wide, while the player's own `TotalExp` is an `int`.
struct UnitLevelExp {
  std::int64_t UnitId = 0;
  std::uint64_t TotalExp = 0;
  VORLAN_FIELDS(UnitId, TotalExp)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitId; }
};

struct UnitLevelItem {
  std::int64_t UnitLevelItemId = 0;
  int Amount = 0;
  VORLAN_FIELDS(UnitLevelItemId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitLevelItemId; }
};

struct UnitRarityGeneralItem {
  int Id = 0;
  int Amount = 0;
  VORLAN_FIELDS(Id, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return Id; }
};

/// One hero's awakening stones.
struct UnitRarityItem {
  std::int64_t UnitId = 0;
  int Amount = 0;
  int GeneralAmount = 0;
  VORLAN_FIELDS(UnitId, Amount, GeneralAmount)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitId; }
};

struct UnitSkillLevelItem {
  std::int64_t UnitSkillLevelItemId = 0;
  int Amount = 0;
  VORLAN_FIELDS(UnitSkillLevelItemId, Amount)
  [[nodiscard]] auto GetPrimaryKey() const { return UnitSkillLevelItemId; }
};

/// Names a quest of a chapter.
struct ChapterQuestKey {
  int ChapterId = 0;
  int QuestId = 0;
  VORLAN_FIELDS(ChapterId, QuestId)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(ChapterId, QuestId); }
};

/// Names a quest of a cycle event.
struct EventQuestKey {
  int EventId = 0;
  int QuestId = 0;
  VORLAN_FIELDS(EventId, QuestId)
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(EventId, QuestId); }
};

/// A cleared quest and its best time in seconds, or 0.
template <class Key>
struct QuestRecord : Key {
  // Test for 0 before comparing times, or a quest without a recorded time would seem the fastest.
  // `GetPrimaryKey` is inherited from `Key`, here as in the two templates below, so the record,
  // battle and conditions of one quest have equal keys.
  int RecordTime = 0;
  VORLAN_DERIVED_FIELDS(Key, RecordTime)
};

/// The battle that the player is fighting.
template <class Key>
struct QuestBattleRecord : Key {
  int TeamId = 0;
  int Status = 0;
  std::string BattleStartDate;
  int TemporaryCost = 0;
  int MovieRemainingContinue = 0;
  int DiamondRemainingContinue = 0;
  VORLAN_DERIVED_FIELDS(Key, TeamId, Status, BattleStartDate, TemporaryCost, MovieRemainingContinue, DiamondRemainingContinue)
};

/// Which of a quest's missions are achieved. Cycle events send the last flag as a number.
template <class Key, class Flag>
struct QuestConditionRecord : Key {
  bool Condition1 = false;
  bool Condition2 = false;
  bool Condition3 = false;
  // The empty braces start the flag as `false` for a `bool` and as 0 for an `int`, so one template
  // serves both forms.
  Flag IsCompleted{};
  VORLAN_DERIVED_FIELDS(Key, Condition1, Condition2, Condition3, IsCompleted)
};

using Quest = QuestRecord<ChapterQuestKey>;
using QuestBattle = QuestBattleRecord<ChapterQuestKey>;
using QuestCondition = QuestConditionRecord<ChapterQuestKey, bool>;
using EventQuest = QuestRecord<EventQuestKey>;
using EventQuestBattle = QuestBattleRecord<EventQuestKey>;
using EventQuestCondition = QuestConditionRecord<EventQuestKey, int>;

// The date is data and not part of the inherited key, so each quest has one row whose date
// changes, not one row for each day.
struct LimitedQuestChallenge : ChapterQuestKey {
  std::string ChallengeDate;
  VORLAN_DERIVED_FIELDS(ChapterQuestKey, ChallengeDate)
};

/// The player's identity and one field for each store, named like its table. An absent list is not an empty one.
struct User {
  std::string UserId;
  std::string Uuid;
  std::string UidHash;
  std::string CreatedAt;
  // From here on each field is optional. An empty optional says that the answer did not bring this
  // part, while a present but empty list says that there are no rows. Treating the first like the
  // second would drop rows that the player still has.
  std::optional<ExpBoost> DayExpBoost;
  // The full path is needed where a field is named like its type. A shorter `User::` would find
  // this struct and not the namespace, because inside the struct its own name comes first.
  std::optional<Response::User::UserAttribute> UserAttribute;
  std::optional<Response::User::AppPayAccount> AppPayAccount;
  std::optional<UserCoin> Coin;
  std::optional<UserUnitCoin> UnitCoin;
  std::optional<UserDiamond> Diamond;
  std::optional<UserPaidDiamond> PaidDiamond;
  std::optional<Response::User::Profile> Profile;
  std::optional<Response::User::AutoQuestBattle> AutoQuestBattle;
  std::optional<Response::User::PlayerInfo> PlayerInfo;
  std::optional<Response::User::QuestSkipTicket> QuestSkipTicket;
  std::optional<std::vector<Unit>> Units;
  std::optional<std::vector<UnitLevelExp>> UnitLevelExps;
  std::optional<std::vector<Team>> Teams;
  std::optional<std::vector<Tutorial>> Tutorials;
  std::optional<std::vector<UnitLevelItem>> UnitLevelItems;
  std::optional<std::vector<UnitClassLevelItem>> UnitClassLevelItems;
  std::optional<std::vector<UnitRarityItem>> UnitRarityItems;
  std::optional<std::vector<UnitSkillLevelItem>> UnitSkillLevelItems;
  std::optional<std::vector<UnitRarityGeneralItem>> UnitRarityGeneralItems;
  std::optional<std::vector<StaminaRecoveryItem>> StaminaRecoveryItems;
  std::optional<std::vector<Emblem>> Emblems;
  std::optional<std::vector<GachaPoint>> GachaPoints;
  std::optional<std::vector<GachaTicket>> GachaTickets;
  std::optional<std::vector<Present>> Presents;
  std::optional<std::vector<Gadget>> Gadgets;
  std::optional<std::vector<GadgetSubSkill>> GadgetSubSkills;
  std::optional<std::vector<GachaExchangePoint>> GachaExchangePoints;
  std::optional<std::vector<EventPoint>> EventPoints;
  std::optional<std::vector<EventBingoHit>> EventBingoHits;
  std::optional<std::vector<EventBingoReward>> EventBingoRewards;
  std::optional<std::vector<EventBingoRoulette>> EventBingoRoulettes;
  std::optional<std::vector<EventQuest>> EventQuests;
  std::optional<std::vector<EventQuestBattle>> EventQuestBattles;
  std::optional<std::vector<EventQuestCondition>> EventQuestConditions;
  std::optional<std::vector<LimitedQuestChallenge>> LimitedQuestChallenges;
  // The eight kinds of chapter quest share the same three row types, and their key holds only
  // chapter and quest. Quest 2 of chapter 1 therefore has the key (1, 2) in both `MainQuests` and
  // `MainHardQuests`. Only the field tells the kind, so rows of different kinds must not be put
  // into one list.
  std::optional<std::vector<Quest>> MainQuests;
  std::optional<std::vector<QuestBattle>> MainQuestBattles;
  std::optional<std::vector<QuestCondition>> MainQuestConditions;
  std::optional<std::vector<Quest>> MainHardQuests;
  std::optional<std::vector<QuestBattle>> MainHardQuestBattles;
  std::optional<std::vector<QuestCondition>> MainHardQuestConditions;
  std::optional<std::vector<Quest>> BossQuests;
  std::optional<std::vector<QuestBattle>> BossQuestBattles;
  std::optional<std::vector<QuestCondition>> BossQuestConditions;
  std::optional<std::vector<Quest>> ClassLevelItemQuests;
  std::optional<std::vector<QuestBattle>> ClassLevelItemQuestBattles;
  std::optional<std::vector<QuestCondition>> ClassLevelItemQuestConditions;
  std::optional<std::vector<Quest>> SkillLevelItemQuests;
  std::optional<std::vector<QuestBattle>> SkillLevelItemQuestBattles;
  std::optional<std::vector<QuestCondition>> SkillLevelItemQuestConditions;
  std::optional<std::vector<Quest>> SubSkillQuests;
  std::optional<std::vector<QuestBattle>> SubSkillQuestBattles;
  std::optional<std::vector<QuestCondition>> SubSkillQuestConditions;
  std::optional<std::vector<Quest>> UnitLevelItemQuests;
  std::optional<std::vector<QuestBattle>> UnitLevelItemQuestBattles;
  std::optional<std::vector<QuestCondition>> UnitLevelItemQuestConditions;
  std::optional<std::vector<Quest>> LimitedQuests;
  std::optional<std::vector<QuestBattle>> LimitedQuestBattles;
  std::optional<std::vector<QuestCondition>> LimitedQuestConditions;
  // Repeats the members by hand, so a new field has to be added here as well as above.
  VORLAN_FIELDS(UserId, Uuid, UidHash, CreatedAt, DayExpBoost, UserAttribute, AppPayAccount, Coin, UnitCoin, Diamond, PaidDiamond,
                Profile, AutoQuestBattle, PlayerInfo, QuestSkipTicket, Units, UnitLevelExps, Teams, Tutorials, UnitLevelItems,
                UnitClassLevelItems, UnitRarityItems, UnitSkillLevelItems, UnitRarityGeneralItems, StaminaRecoveryItems, Emblems,
                GachaPoints, GachaTickets, Presents, Gadgets, GadgetSubSkills, GachaExchangePoints, EventPoints, EventBingoHits,
                EventBingoRewards, EventBingoRoulettes, EventQuests, EventQuestBattles, EventQuestConditions,
                LimitedQuestChallenges, MainQuests, MainQuestBattles, MainQuestConditions, MainHardQuests, MainHardQuestBattles,
                MainHardQuestConditions, BossQuests, BossQuestBattles, BossQuestConditions, ClassLevelItemQuests,
                ClassLevelItemQuestBattles, ClassLevelItemQuestConditions, SkillLevelItemQuests, SkillLevelItemQuestBattles,
                SkillLevelItemQuestConditions, SubSkillQuests, SubSkillQuestBattles, SubSkillQuestConditions, UnitLevelItemQuests,
                UnitLevelItemQuestBattles, UnitLevelItemQuestConditions, LimitedQuests, LimitedQuestBattles,
                LimitedQuestConditions)
};

/// Names the stores whose rows are merged and those that are replaced, and brings their contents.
struct UserUpdate {
  // These names are matched with the stores' table names by `UserUpdateReflection`, which goes
  // through this list first and then through `RefreshNames`. A store named in both is merged and
  // then replaced.
  std::vector<std::string> UpdateNames;
  std::vector<std::string> RefreshNames;
  // One `User` serves both lists of names: each named store is given the whole record and not just
  // its own part.
  Response::User::User User;
  VORLAN_FIELDS(UpdateNames, RefreshNames, User)
};

}  // namespace Vorlan::Data::Api::Response::User
