/*
 * Gives the nine quest kinds their own table types, yet lets shared code read them through common
 * base classes. Each kind has a table for quests, rewards, first rewards, stages, enemy skills and
 * skill effects, and all but cycle events have one for chapters. The table types differ by name,
 * and the quest tables also by row type, while QuestKindTables refers to them only through their
 * bases. QuestTables maps a kind to such a set, so a caller picks the kind once and then works on
 * the set without templates or branches per kind.
 */
#pragma once

#include <map>

#include "Data/DataStore/Master/QuestRows.h"

namespace Vorlan::Data::DataStore::Master {

/// The enemies and forts of all stages of one quest kind.
struct StageGroupTable : AbstractMaster<QuestStageGroupRow> {
  using AbstractMaster::GetList;
  // The using declaration keeps the inherited GetList visible, which this overload would otherwise
  // hide. The method sits in this base rather than in the single tables so that it can be called
  // through QuestKindTables::StageGroups. The argument is a group id: GetList(5) gives the rows
  // whose QuestStageGroupId is 5.
  [[nodiscard]] Rows GetList(int groupId) const { return Where(&Data::QuestStageGroupId, groupId); }
};

/// The tables of one quest kind, so that one piece of code serves all nine.
struct QuestKindTables {
  // A pointer, unlike the other members, because a reference can't be empty. Code that serves
  // every kind has to test it before use. The order of the members matters too, as BindKind fills
  // them by position.
  const AbstractMaster<QuestChapterRow>* Chapters;  ///< None for cycle events.
  // Gives the rows as plain QuestRow, whatever row type the kind's table holds.
  const AbstractMaster<QuestRow>& Quests;
  const AbstractMaster<QuestRewardRow>& RewardGroups;
  const AbstractMaster<QuestFirstRewardRow>& FirstRewardGroups;
  // Typed as StageGroupTable rather than AbstractMaster, since the lookup by group id exists only
  // there.
  const StageGroupTable& StageGroups;
  const AbstractMaster<QuestEnemySkillRow>& EnemySkills;
  const AbstractMaster<QuestEnemySkillEffectRow>& EnemySkillEffectGroups;
};

/// Finds the tables of a quest kind.
class QuestTables {
 public:
  // Takes the map by value and moves it into place, so a caller that passes a temporary or a moved
  // map pays for no copy of the entries.
  explicit QuestTables(std::map<QuestType, QuestKindTables> kinds) : kinds_(std::move(kinds)) {}

  /// None for the introductory tutorial, and for a number that names no kind.
  [[nodiscard]] const QuestKindTables* Find(QuestType kind) const;

  /// Fails where `Find` gives none.
  [[nodiscard]] const QuestKindTables& Of(QuestType kind) const;

 private:
  // Filled once by the constructor. The entries hold references to tables owned elsewhere, so
  // those tables must live at least as long as this object.
  std::map<QuestType, QuestKindTables> kinds_;
};

// A quest table whose rows may be a type of the kind's own, such as LimitedQuestRow, but whose
// base is AbstractMaster<QuestRow>. Without that third argument the base would not be the one that
// QuestKindTables::Quests refers to.
template <TableName Name, class Row>
using QuestTable = Table<Name, Row, AbstractMaster<QuestRow>>;

// Stage tables share one row type and differ only by name. StageGroupTable as the base gives each
// of them the lookup by group.
template <TableName Name>
using StageGroups = Table<Name, QuestStageGroupRow, StageGroupTable>;

using MainQuestChapters = Table<"MainQuestChapters", QuestChapterRow>;
using MainQuests = QuestTable<"MainQuests", QuestRowOf<QuestType::Main>>;
using MainQuestRewardGroups = Table<"MainQuestRewardGroups", QuestRewardRow>;
using MainQuestFirstRewardGroups = Table<"MainQuestFirstRewardGroups", QuestFirstRewardRow>;
using MainQuestStageGroups = StageGroups<"MainQuestStageGroups">;
using MainQuestEnemySkills = Table<"MainQuestEnemySkills", QuestEnemySkillRow>;
using MainQuestEnemySkillEffectGroups = Table<"MainQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

using MainHardQuestChapters = Table<"MainHardQuestChapters", QuestChapterRow>;
using MainHardQuests = QuestTable<"MainHardQuests", QuestRowOf<QuestType::MainHard>>;
using MainHardQuestRewardGroups = Table<"MainHardQuestRewardGroups", QuestRewardRow>;
using MainHardQuestFirstRewardGroups = Table<"MainHardQuestFirstRewardGroups", QuestFirstRewardRow>;
using MainHardQuestStageGroups = StageGroups<"MainHardQuestStageGroups">;
using MainHardQuestEnemySkills = Table<"MainHardQuestEnemySkills", QuestEnemySkillRow>;
using MainHardQuestEnemySkillEffectGroups = Table<"MainHardQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

using BossQuestChapters = Table<"BossQuestChapters", QuestChapterRow>;
using BossQuests = QuestTable<"BossQuests", QuestRowOf<QuestType::Boss>>;
using BossQuestRewardGroups = Table<"BossQuestRewardGroups", QuestRewardRow>;
using BossQuestFirstRewardGroups = Table<"BossQuestFirstRewardGroups", QuestFirstRewardRow>;
using BossQuestStageGroups = StageGroups<"BossQuestStageGroups">;
using BossQuestEnemySkills = Table<"BossQuestEnemySkills", QuestEnemySkillRow>;
using BossQuestEnemySkillEffectGroups = Table<"BossQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

using ClassLevelItemQuestChapters = Table<"ClassLevelItemQuestChapters", QuestChapterRow>;
using ClassLevelItemQuests = QuestTable<"ClassLevelItemQuests", QuestRowOf<QuestType::ClassLevelItem>>;
using ClassLevelItemQuestRewardGroups = Table<"ClassLevelItemQuestRewardGroups", QuestRewardRow>;
using ClassLevelItemQuestFirstRewardGroups = Table<"ClassLevelItemQuestFirstRewardGroups", QuestFirstRewardRow>;
using ClassLevelItemQuestStageGroups = StageGroups<"ClassLevelItemQuestStageGroups">;
using ClassLevelItemQuestEnemySkills = Table<"ClassLevelItemQuestEnemySkills", QuestEnemySkillRow>;
using ClassLevelItemQuestEnemySkillEffectGroups = Table<"ClassLevelItemQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

using SkillLevelItemQuestChapters = Table<"SkillLevelItemQuestChapters", QuestChapterRow>;
using SkillLevelItemQuests = QuestTable<"SkillLevelItemQuests", QuestRowOf<QuestType::SkillLevelItem>>;
using SkillLevelItemQuestRewardGroups = Table<"SkillLevelItemQuestRewardGroups", QuestRewardRow>;
using SkillLevelItemQuestFirstRewardGroups = Table<"SkillLevelItemQuestFirstRewardGroups", QuestFirstRewardRow>;
using SkillLevelItemQuestStageGroups = StageGroups<"SkillLevelItemQuestStageGroups">;
using SkillLevelItemQuestEnemySkills = Table<"SkillLevelItemQuestEnemySkills", QuestEnemySkillRow>;
using SkillLevelItemQuestEnemySkillEffectGroups = Table<"SkillLevelItemQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

using SubSkillQuestChapters = Table<"SubSkillQuestChapters", QuestChapterRow>;
using SubSkillQuests = QuestTable<"SubSkillQuests", QuestRowOf<QuestType::SubSkill>>;
using SubSkillQuestRewardGroups = Table<"SubSkillQuestRewardGroups", QuestRewardRow>;
using SubSkillQuestFirstRewardGroups = Table<"SubSkillQuestFirstRewardGroups", QuestFirstRewardRow>;
using SubSkillQuestStageGroups = StageGroups<"SubSkillQuestStageGroups">;
using SubSkillQuestEnemySkills = Table<"SubSkillQuestEnemySkills", QuestEnemySkillRow>;
using SubSkillQuestEnemySkillEffectGroups = Table<"SubSkillQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

using UnitLevelItemQuestChapters = Table<"UnitLevelItemQuestChapters", QuestChapterRow>;
using UnitLevelItemQuests = QuestTable<"UnitLevelItemQuests", QuestRowOf<QuestType::UnitLevelItem>>;
using UnitLevelItemQuestRewardGroups = Table<"UnitLevelItemQuestRewardGroups", QuestRewardRow>;
using UnitLevelItemQuestFirstRewardGroups = Table<"UnitLevelItemQuestFirstRewardGroups", QuestFirstRewardRow>;
using UnitLevelItemQuestStageGroups = StageGroups<"UnitLevelItemQuestStageGroups">;
using UnitLevelItemQuestEnemySkills = Table<"UnitLevelItemQuestEnemySkills", QuestEnemySkillRow>;
using UnitLevelItemQuestEnemySkillEffectGroups = Table<"UnitLevelItemQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

using LimitedQuestChapters = Table<"LimitedQuestChapters", QuestChapterRow>;
using LimitedQuests = QuestTable<"LimitedQuests", LimitedQuestRow>;
using LimitedQuestRewardGroups = Table<"LimitedQuestRewardGroups", QuestRewardRow>;
using LimitedQuestFirstRewardGroups = Table<"LimitedQuestFirstRewardGroups", QuestFirstRewardRow>;
using LimitedQuestStageGroups = StageGroups<"LimitedQuestStageGroups">;
using LimitedQuestEnemySkills = Table<"LimitedQuestEnemySkills", QuestEnemySkillRow>;
using LimitedQuestEnemySkillEffectGroups = Table<"LimitedQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

// Event quests are looked up by event and quest id together. This GetData hides the inherited ones
// when the table is used by its own type; through QuestKindTables::Quests the base's GetData
// applies and gives a plain QuestRow.
struct EventQuests : QuestTable<"EventQuests", EventQuestRow> {
  [[nodiscard]] std::shared_ptr<const EventQuestRow> GetData(int eventId, int questId) const {
    // The cast isn't checked at run time; it holds because this table's rows are EventQuestRow
    // objects. The result shares ownership with the base's pointer, and a null pointer stays null.
    return std::static_pointer_cast<const EventQuestRow>(AbstractMaster::GetData(eventId, questId));
  }
};
using EventQuestRewardGroups = Table<"EventQuestRewardGroups", QuestRewardRow>;
using EventQuestFirstRewardGroups = Table<"EventQuestFirstRewardGroups", QuestFirstRewardRow>;
using EventQuestStageGroups = StageGroups<"EventQuestStageGroups">;
using EventQuestEnemySkills = Table<"EventQuestEnemySkills", QuestEnemySkillRow>;
using EventQuestEnemySkillEffectGroups = Table<"EventQuestEnemySkillEffectGroups", QuestEnemySkillEffectRow>;

}  // namespace Vorlan::Data::DataStore::Master
