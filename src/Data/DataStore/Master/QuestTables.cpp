/*
 * Registers the master tables of the nine quest kinds and builds the index that finds them by
 * kind. For each kind the tables are bound in the container first, then resolved and gathered as
 * references in a QuestKindTables. The finished index is bound as a value of its own, so callers
 * resolve QuestTables and ask it for a kind, with Find where a kind may have no tables and Of
 * where that would be an error.
 */
#include "Data/DataStore/Master/QuestTables.h"

#include "Core/Log.h"
#include "Data/DataStore/Master/MasterTables.h"

namespace Vorlan::Data::DataStore::Master {
namespace {

/// Binds the tables of one quest kind; `Chapters` is void for the kind that has none.
template <class Chapters, class... Tables>
QuestKindTables BindKind(Container& container) {
  // Has to come before the Resolve calls below, which look up the tables bound here.
  BindTables<Tables...>(container);
  // The test is made at compile time, so the branch that takes the address of a chapter table is
  // never instantiated for void, for which it would not compile.
  if constexpr (std::is_void_v<Chapters>) {
    return {nullptr, container.Resolve<Tables>()...};
  } else {
    BindTables<Chapters>(container);
    // The pack fills the members of QuestKindTables by position: quests, rewards, first rewards,
    // stages, enemy skills, skill effects. Only references are kept, so the container's tables
    // must outlive the result.
    return {&container.Resolve<Chapters>(), container.Resolve<Tables>()...};
  }
}

}  // namespace

void BindQuestTables(Container& container) {
  std::map<QuestType, QuestKindTables> kinds;
  // The type arguments must follow the member order of QuestKindTables. A table of another kind
  // with the same row type, such as MainHardQuestRewardGroups in this entry, would still compile
  // and serve the wrong data.
  kinds.emplace(QuestType::Main,
                BindKind<MainQuestChapters, MainQuests, MainQuestRewardGroups, MainQuestFirstRewardGroups, MainQuestStageGroups,
                         MainQuestEnemySkills, MainQuestEnemySkillEffectGroups>(container));
  kinds.emplace(QuestType::MainHard,
                BindKind<MainHardQuestChapters, MainHardQuests, MainHardQuestRewardGroups, MainHardQuestFirstRewardGroups,
                         MainHardQuestStageGroups, MainHardQuestEnemySkills, MainHardQuestEnemySkillEffectGroups>(container));
  kinds.emplace(QuestType::Boss,
                BindKind<BossQuestChapters, BossQuests, BossQuestRewardGroups, BossQuestFirstRewardGroups, BossQuestStageGroups,
                         BossQuestEnemySkills, BossQuestEnemySkillEffectGroups>(container));
  kinds.emplace(QuestType::ClassLevelItem,
                BindKind<ClassLevelItemQuestChapters, ClassLevelItemQuests, ClassLevelItemQuestRewardGroups,
                         ClassLevelItemQuestFirstRewardGroups, ClassLevelItemQuestStageGroups, ClassLevelItemQuestEnemySkills,
                         ClassLevelItemQuestEnemySkillEffectGroups>(container));
  kinds.emplace(QuestType::SkillLevelItem,
                BindKind<SkillLevelItemQuestChapters, SkillLevelItemQuests, SkillLevelItemQuestRewardGroups,
                         SkillLevelItemQuestFirstRewardGroups, SkillLevelItemQuestStageGroups, SkillLevelItemQuestEnemySkills,
                         SkillLevelItemQuestEnemySkillEffectGroups>(container));
  kinds.emplace(QuestType::SubSkill,
                BindKind<SubSkillQuestChapters, SubSkillQuests, SubSkillQuestRewardGroups, SubSkillQuestFirstRewardGroups,
                         SubSkillQuestStageGroups, SubSkillQuestEnemySkills, SubSkillQuestEnemySkillEffectGroups>(container));
  kinds.emplace(QuestType::UnitLevelItem,
                BindKind<UnitLevelItemQuestChapters, UnitLevelItemQuests, UnitLevelItemQuestRewardGroups,
                         UnitLevelItemQuestFirstRewardGroups, UnitLevelItemQuestStageGroups, UnitLevelItemQuestEnemySkills,
                         UnitLevelItemQuestEnemySkillEffectGroups>(container));
  kinds.emplace(QuestType::Limited,
                BindKind<LimitedQuestChapters, LimitedQuests, LimitedQuestRewardGroups, LimitedQuestFirstRewardGroups,
                         LimitedQuestStageGroups, LimitedQuestEnemySkills, LimitedQuestEnemySkillEffectGroups>(container));
  // With void for the chapters, this entry's Chapters pointer is null.
  kinds.emplace(QuestType::CycleEvent,
                BindKind<void, EventQuests, EventQuestRewardGroups, EventQuestFirstRewardGroups, EventQuestStageGroups,
                         EventQuestEnemySkills, EventQuestEnemySkillEffectGroups>(container));
  // Comes last because the map is moved away here; an entry added to it afterwards would not reach
  // the bound index.
  container.BindValue(QuestTables(std::move(kinds)));
}

// The pointer leads into the map's own entry and no method changes the map, so it stays valid as
// long as this QuestTables object does.
const QuestKindTables* QuestTables::Find(QuestType kind) const {
  const auto found = kinds_.find(kind);
  return found == kinds_.end() ? nullptr : &found->second;
}

const QuestKindTables& QuestTables::Of(QuestType kind) const {
  if (const QuestKindTables* tables = Find(kind)) return *tables;
  // Nothing is returned after this call, so the method relies on Fail not coming back.
  Fail("Quests of the kind {} have no master tables.", kind);
}

}  // namespace Vorlan::Data::DataStore::Master
