/*
 * Gives nine quest kinds the same row types, so progress, missions and battles are read alike
 * whichever kind they belong to. The shared rows accept any wire record with the right fields, and
 * ReflectKey copies its two-part key. The aliases at the end pair these rows with the lists of
 * each kind in Wire::User. QuestStores then leads from a QuestType to the three stores of that
 * kind, where a row is found by chapter and quest. Challenges of limited quests and the automatic
 * run have stores outside this scheme.
 */
#pragma once

#include <map>

#include "Core/DateTime.h"
#include "Core/Reactive/ReactiveProperty.h"
#include "Data/DataStore/User/Store.h"
#include "Domain/Master/Model/QuestType.h"

namespace Vorlan::Data::DataStore::User {

/// Names a quest within its kind. For a cycle event, the event takes the chapter's place.
struct QuestKey {
  int ChapterId = 0;
  int QuestId = 0;

  // Both parts are needed, and their order counts: quest 5 of chapter 2 is (2, 5), which is not
  // (5, 2).
  [[nodiscard]] auto GetPrimaryKey() const { return std::tuple(ChapterId, QuestId); }

 protected:
  // The tie assigns by position and not by name, so a record whose first part is an event id fits
  // as well. The record's key has to be a pair or tuple with the chapter or event first and the
  // quest second.
  void ReflectKey(const auto& record) { std::tie(ChapterId, QuestId) = record.GetPrimaryKey(); }
};

/// A quest has such a row once it is cleared. `RecordTime` is the best time in seconds, or 0.
struct QuestProgress : QuestKey {
  // No wire field is read for this, and it is the same for all rows. A quest that is not cleared
  // shows itself by having no row, so a lookup has to deal with that case first.
  static constexpr bool IsCleared = true;
  // Leave 0 out when comparing times, or a quest without a recorded time would beat one done in 95
  // seconds.
  int RecordTime = 0;

  void Reflection(const auto& record) {
    ReflectKey(record);
    RecordTime = record.RecordTime;
  }
};

/// Which of a quest's missions are achieved.
struct QuestCondition : QuestKey {
  bool Condition1 = false;
  bool Condition2 = false;
  bool Condition3 = false;
  bool IsCompleted = false;

  // Gives 1 or 0 for each mission, in order: achieved, missed, achieved becomes {1, 0, 1}.
  // IsCompleted is not part of it.
  [[nodiscard]] std::array<int, 3> ClearMissions() const { return {Condition1, Condition2, Condition3}; }

  void Reflection(const auto& record) {
    ReflectKey(record);
    Condition1 = record.Condition1;
    Condition2 = record.Condition2;
    Condition3 = record.Condition3;
    // The cast lets one line serve records that hold a bool and records that hold a number. Only 1
    // counts as completed; a 2 gives false, where a plain conversion to bool would give true.
    IsCompleted = static_cast<int>(record.IsCompleted) == 1;
  }
};

/// The battle that the player is fighting.
struct QuestBattle : QuestKey {
  int TeamID = 0;
  int Status = 0;
  DateTime BattleStartDate;
  int TemporaryCost = 0;
  int MovieRemainingContinue = 0;
  int DiamondRemainingContinue = 0;

  void Reflection(const auto& record) {
    ReflectKey(record);
    TeamID = record.TeamId;
    Status = record.Status;
    // The row's earlier date stays when the text does not parse, while the fields around it are
    // replaced in any case.
    BattleStartDate = DateTime::TryParse(record.BattleStartDate).value_or(BattleStartDate);
    TemporaryCost = record.TemporaryCost;
    MovieRemainingContinue = record.MovieRemainingContinue;
    DiamondRemainingContinue = record.DiamondRemainingContinue;
  }
};

struct LimitedQuestChallenge : QuestKey {
  DateTime ChallengeDate;

  // Takes one concrete wire type, since only limited quests have challenge rows; the other rows
  // are templates shared between kinds.
  void Reflection(const Wire::LimitedQuestChallenge& record) {
    ReflectKey(record);
    ChallengeDate = DateTime::TryParse(record.ChallengeDate).value_or(ChallengeDate);
  }
};
using LimitedQuestChallenges = ListStore<"LimitedQuestChallenges", &Wire::User::LimitedQuestChallenges, LimitedQuestChallenge>;

/// The one automatic run that may be under way. `LapTime` is in seconds.
struct AutoQuestBattleValues {
  // Held as the wire's number, so it has to be converted to the enum before QuestStores::Find can
  // take it.
  ReactiveProperty<int> QuestType;
  ReactiveProperty<int> ChapterId;
  ReactiveProperty<int> QuestId;
  ReactiveProperty<int> TeamId;
  ReactiveProperty<int> IsAuto;
  ReactiveProperty<int> Lap;
  ReactiveProperty<int> LapTime;
  // Both dates stay as received text, unlike the parsed date in QuestBattle, so a reader has to
  // parse them and handle failure.
  ReactiveProperty<std::string> BattleStartDate;
  ReactiveProperty<std::string> BattleEndDate;

  void Reflection(const Wire::AutoQuestBattle& record) {
    QuestType.SetValue(record.QuestType);
    ChapterId.SetValue(record.ChapterId);
    QuestId.SetValue(record.QuestId);
    TeamId.SetValue(record.TeamId);
    IsAuto.SetValue(record.IsAuto);
    Lap.SetValue(record.Lap);
    LapTime.SetValue(record.LapTime);
    BattleStartDate.SetValue(record.BattleStartDate);
    BattleEndDate.SetValue(record.BattleEndDate);
  }
};
using AutoQuestBattle = ScalarStore<"AutoQuestBattle", &Wire::User::AutoQuestBattle, AutoQuestBattleValues>;

/// The stores of one quest kind, so that one piece of code serves all nine.
struct QuestKindStores {
  // These are references, so the struct owns nothing and the stores have to outlive it and any
  // QuestStores that holds it. They also rule out default construction and assignment, so a map
  // entry has to be inserted whole.
  const RowStore<QuestProgress>& Quests;
  const RowStore<QuestCondition>& Conditions;
  const RowStore<QuestBattle>& Battles;
};

/// Finds the stores of a quest kind.
class QuestStores {
 public:
  using QuestType = Domain::Master::Model::QuestType;

  // The map is taken by value and moved in, so a temporary is not copied. No method adds a kind
  // later, so all of them have to be in the map given here.
  explicit QuestStores(std::map<QuestType, QuestKindStores> kinds) : kinds_(std::move(kinds)) {}

  /// None for the introductory tutorial, and for a number that names no kind.
  [[nodiscard]] const QuestKindStores* Find(QuestType kind) const {
    // A lookup with square brackets would not compile here: it inserts missing keys, which a const
    // method cannot do, and needs a default QuestKindStores.
    const auto found = kinds_.find(kind);
    // The pointer leads into kinds_, so it must not be kept longer than this object. Check for
    // null before using it.
    return found == kinds_.end() ? nullptr : &found->second;
  }

 private:
  std::map<QuestType, QuestKindStores> kinds_;
};

using MainQuests = ListStore<"MainQuests", &Wire::User::MainQuests, QuestProgress>;
using MainQuestConditions = ListStore<"MainQuestConditions", &Wire::User::MainQuestConditions, QuestCondition>;
using MainQuestBattles = ListStore<"MainQuestBattles", &Wire::User::MainQuestBattles, QuestBattle>;

using MainHardQuests = ListStore<"MainHardQuests", &Wire::User::MainHardQuests, QuestProgress>;
using MainHardQuestConditions = ListStore<"MainHardQuestConditions", &Wire::User::MainHardQuestConditions, QuestCondition>;
using MainHardQuestBattles = ListStore<"MainHardQuestBattles", &Wire::User::MainHardQuestBattles, QuestBattle>;

using BossQuests = ListStore<"BossQuests", &Wire::User::BossQuests, QuestProgress>;
using BossQuestConditions = ListStore<"BossQuestConditions", &Wire::User::BossQuestConditions, QuestCondition>;
using BossQuestBattles = ListStore<"BossQuestBattles", &Wire::User::BossQuestBattles, QuestBattle>;

using ClassLevelItemQuests = ListStore<"ClassLevelItemQuests", &Wire::User::ClassLevelItemQuests, QuestProgress>;
using ClassLevelItemQuestConditions =
    ListStore<"ClassLevelItemQuestConditions", &Wire::User::ClassLevelItemQuestConditions, QuestCondition>;
using ClassLevelItemQuestBattles = ListStore<"ClassLevelItemQuestBattles", &Wire::User::ClassLevelItemQuestBattles, QuestBattle>;

using SkillLevelItemQuests = ListStore<"SkillLevelItemQuests", &Wire::User::SkillLevelItemQuests, QuestProgress>;
using SkillLevelItemQuestConditions =
    ListStore<"SkillLevelItemQuestConditions", &Wire::User::SkillLevelItemQuestConditions, QuestCondition>;
using SkillLevelItemQuestBattles = ListStore<"SkillLevelItemQuestBattles", &Wire::User::SkillLevelItemQuestBattles, QuestBattle>;

using SubSkillQuests = ListStore<"SubSkillQuests", &Wire::User::SubSkillQuests, QuestProgress>;
using SubSkillQuestConditions = ListStore<"SubSkillQuestConditions", &Wire::User::SubSkillQuestConditions, QuestCondition>;
using SubSkillQuestBattles = ListStore<"SubSkillQuestBattles", &Wire::User::SubSkillQuestBattles, QuestBattle>;

using UnitLevelItemQuests = ListStore<"UnitLevelItemQuests", &Wire::User::UnitLevelItemQuests, QuestProgress>;
using UnitLevelItemQuestConditions =
    ListStore<"UnitLevelItemQuestConditions", &Wire::User::UnitLevelItemQuestConditions, QuestCondition>;
using UnitLevelItemQuestBattles = ListStore<"UnitLevelItemQuestBattles", &Wire::User::UnitLevelItemQuestBattles, QuestBattle>;

using LimitedQuests = ListStore<"LimitedQuests", &Wire::User::LimitedQuests, QuestProgress>;
using LimitedQuestConditions = ListStore<"LimitedQuestConditions", &Wire::User::LimitedQuestConditions, QuestCondition>;
using LimitedQuestBattles = ListStore<"LimitedQuestBattles", &Wire::User::LimitedQuestBattles, QuestBattle>;

using EventQuests = ListStore<"EventQuests", &Wire::User::EventQuests, QuestProgress>;
using EventQuestConditions = ListStore<"EventQuestConditions", &Wire::User::EventQuestConditions, QuestCondition>;
using EventQuestBattles = ListStore<"EventQuestBattles", &Wire::User::EventQuestBattles, QuestBattle>;

}  // namespace Vorlan::Data::DataStore::User
