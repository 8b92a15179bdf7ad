#include "Data/DataStore/Master/MasterTables.h"

#include "Data/DataStore/Master/EventTables.h"
#include "Data/DataStore/Master/GadgetTables.h"
#include "Data/DataStore/Master/GrowthTables.h"
#include "Data/DataStore/Master/ItemTables.h"
#include "Data/DataStore/Master/QuestSettingTables.h"
#include "Data/DataStore/Master/QuestTables.h"
#include "Data/DataStore/Master/SkillTables.h"
#include "Data/DataStore/Master/TextTables.h"
#include "Data/DataStore/Master/UnitTables.h"

namespace Vorlan::Data::DataStore::Master {
namespace {

template <class... Tables>
void Bind(Container& container) {
  (container.Bind<Tables, IMasterTable>(), ...);
}

/// Binds the tables of one quest kind; `Chapters` is void for the kind that has none.
template <class Chapters, class... Tables>
QuestKindTables BindKind(Container& container) {
  Bind<Tables...>(container);
  if constexpr (std::is_void_v<Chapters>) {
    return {nullptr, container.Resolve<Tables>()...};
  } else {
    Bind<Chapters>(container);
    return {&container.Resolve<Chapters>(), container.Resolve<Tables>()...};
  }
}

void BindQuestKinds(Container& container) {
  std::map<QuestType, QuestKindTables> kinds;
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
  kinds.emplace(QuestType::CycleEvent,
                BindKind<void, EventQuests, EventQuestRewardGroups, EventQuestFirstRewardGroups, EventQuestStageGroups,
                         EventQuestEnemySkills, EventQuestEnemySkillEffectGroups>(container));
  container.BindValue(QuestTables(std::move(kinds)));
}

}  // namespace

void BindMasterTables(Container& container) {
  Bind<Units, UnitGroups, Series, UnitRarities, UnitRaritySettings, UnitClasses, UnitClassStatuses,
       UnitClassAdditionalAttackGroups, UnitSkills, UnitEnemies, UnitIntroductionMovies, UnitGachaTexts, FirstSelectUnits>(
      container);
  Bind<ActiveSkills, ActiveSkillEffectGroups, PassiveSkills, PassiveSkillEffectGroups, ClassSkills, ClassSkillEffectGroups,
       ClassSkillGroups, SpecialSkills, SpecialSkillEffectGroups, SpecialSkillAdditionalEffectGroups, Unisons, AttackVfxs>(
      container);
  Bind<Gadgets, GadgetSkills, GadgetSkillEffectGroups, GadgetSubSkills, GadgetSubSkillEffectGroups, GadgetSubSkillBoxes,
       GadgetSubSkillBoxWeightRarities, GadgetSubSkillBoxWeightItemGroups>(container);
  Bind<UnitLevelExpSettings, UnitLevelItems, UnitClassLevelCostSettings, UnitClassLevelItems, UnitSkillLevelCostSettings,
       UnitSkillLevelItems, PlayerLevelExpSettings>(container);
  Bind<ItemInformations, ItemLimitSettings, Emblems, GachaPoints, GachaTickets, ShopLineups, StaminaRecoveryItems, UsefulPasses,
       UsefulPassEffects, UsefulPassEffectGroups>(container);
  Bind<EventBingos, EventBingoLineRewards, EventBingoSquareRewards, EventBuffRateSettings, EventPointBuffUnitSettingGroups,
       EventStatusBuffUnitSettingGroups>(container);
  Bind<GameStrings, LoadingBanners, LoadingHints, HomeBannerSettings, TitleSettings, NgWordChanges, UnlockSettings>(container);
  Bind<QuestConditionSettings, QuestConditions, QuestConditionRewardSettings, QuestConditionRewards, QuestContinueSettings,
       QuestGimmickSettings, QuestGimmickGroups, QuestGimmicks, QuestGimmickEffectGroups, QuestGimmickVfxGroups, QuestGimmickVfxs,
       MainQuestScenarioSettings, EventQuestScenarioSettings, QuestEnemyDescriptions, AutoQuestLapRankGroups>(container);
  BindQuestKinds(container);
}

}  // namespace Vorlan::Data::DataStore::Master
