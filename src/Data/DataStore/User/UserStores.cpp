/*
 * Registers the player's stores in the container, so that a reader can ask for one by its own type
 * while the user-update merge reaches it through the shared interface. Stores outside the quest
 * groups are bound in plain lists. Those of a quest type are bound in threes and gathered at once
 * into one lookup by type.
 */
#include "Data/DataStore/User/UserStores.h"

#include "Data/DataStore/User/AccountStores.h"
#include "Data/DataStore/User/CollectionStores.h"
#include "Data/DataStore/User/QuestStores.h"

namespace Vorlan::Data::DataStore::User {
namespace {

using Domain::Master::Model::QuestType;

// The comma fold makes one binding call for each store, from left to right.
template <class... Stores>
void Bind(Container& container) {
  (container.Bind<Stores, IUserReflectionData>(), ...);
}

// The result is filled by position, so the stores must be named as the calls below do: quests,
// conditions, battles.
template <class... Stores>
QuestKindStores BindKind(Container& container) {
  // This must come first, since the next line resolves the same stores.
  Bind<Stores...>(container);
  return {container.Resolve<Stores>()...};
}

}  // namespace

void BindUserStores(Container& container) {
  Bind<Coin, Diamond, PaidDiamond, UnitCoin, QuestSkipTicket, ExpBoost, PlayerInfo, Profile, AppPayAccount, UserAttribute,
       Tutorials>(container);
  Bind<Units, UnitLevelExps, Gadgets, GadgetSubSkills, Teams, EventPoints, GachaExchangePoints, Emblems, EventBingoHits,
       EventBingoRewards, EventBingoRoulettes, GachaPoints, GachaTickets, Presents, StaminaRecoveryItems, UnitClassLevelItems,
       UnitLevelItems, UnitRarityGeneralItems, UnitRarityItems, UnitSkillLevelItems>(container);
  Bind<LimitedQuestChallenges, AutoQuestBattle>(container);
  // Building these entries is also what binds their stores, which is why the lists above leave
  // them out.
  container.BindValue(QuestStores({
      {QuestType::Main, BindKind<MainQuests, MainQuestConditions, MainQuestBattles>(container)},
      {QuestType::MainHard, BindKind<MainHardQuests, MainHardQuestConditions, MainHardQuestBattles>(container)},
      {QuestType::Boss, BindKind<BossQuests, BossQuestConditions, BossQuestBattles>(container)},
      {QuestType::ClassLevelItem,
       BindKind<ClassLevelItemQuests, ClassLevelItemQuestConditions, ClassLevelItemQuestBattles>(container)},
      {QuestType::SkillLevelItem,
       BindKind<SkillLevelItemQuests, SkillLevelItemQuestConditions, SkillLevelItemQuestBattles>(container)},
      {QuestType::SubSkill, BindKind<SubSkillQuests, SubSkillQuestConditions, SubSkillQuestBattles>(container)},
      {QuestType::UnitLevelItem,
       BindKind<UnitLevelItemQuests, UnitLevelItemQuestConditions, UnitLevelItemQuestBattles>(container)},
      {QuestType::Limited, BindKind<LimitedQuests, LimitedQuestConditions, LimitedQuestBattles>(container)},
      {QuestType::CycleEvent, BindKind<EventQuests, EventQuestConditions, EventQuestBattles>(container)},
  }));
}

}  // namespace Vorlan::Data::DataStore::User
