/*
 * Assembles the rules of one battle in a container: units, waves, the clock, win and loss
 * conditions, the player's resources, skills and damage. Most lines merely register a type, but
 * the quest and the tutorial state are read during the installation, because they decide which
 * implementations are bound. Both must therefore be reachable before InstallBattleModel runs. The
 * quest's clear type picks one victory condition and decides whether running out of time is also a
 * defeat.
 */
#include "Installation/Installer/InGame/BattleModelInstaller.h"

#include "Core/Log.h"
#include "Core/Random.h"
#include "Domain/InGame/Model/Ally/AllyCounter.h"
#include "Domain/InGame/Model/Assembly/AllyUnitFactory.h"
#include "Domain/InGame/Model/Assembly/EnemyUnitFactory.h"
#include "Domain/InGame/Model/Combat/DamageCalculator.h"
#include "Domain/InGame/Model/Combat/Projectile.h"
#include "Domain/InGame/Model/Combat/Vfx.h"
#include "Domain/InGame/Model/Deck/PlayerCost.h"
#include "Domain/InGame/Model/Deck/SpawnInput.h"
#include "Domain/InGame/Model/Flow/InGameToast.h"
#include "Domain/InGame/Model/Flow/InGameTutorialState.h"
#include "Domain/InGame/Model/Flow/Judgement.h"
#include "Domain/InGame/Model/Flow/Quest.h"
#include "Domain/InGame/Model/Flow/WaveCollection.h"
#include "Domain/InGame/Model/Route/UnitDirectionCalculator.h"
#include "Domain/InGame/Model/Skill/SkillAutoMode.h"
#include "Domain/InGame/Model/Skill/SpecialPoint.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Domain/InGame/Model/Unit/UnitArena.h"
#include "Installation/Installer/InGame/SkillModelInstaller.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace Domain::InGame::Model;

// Handed to AllyCounter as its limit when the player's side is bound.
constexpr int MaxAlliesOnField = 8;

// Binds exactly one victory condition. The check at the top rules out unknown types, which is what
// lets the last branch take time-up without testing for it. A new clear type needs a branch here
// as well as a place in RequireKnownClearType, or it would end up as time-up.
void BindVictoryCondition(Container& container, const IQuest& quest) {
  RequireKnownClearType(quest);
  if (IsClearAllWave(quest.ClearType())) {
    container.Bind<VictoryConditionClearAllWave, IVictoryCondition>();
  } else if (IsDefeatAllBoss(quest.ClearType())) {
    container.Bind<VictoryConditionDefeatAllBoss, IVictoryCondition>();
  } else {
    container.Bind<VictoryConditionTimeUp, IVictoryCondition>();
  }
}

void BindFlow(Container& container) {
  container.Bind<InGameModeStatus, IInGameModeStatus, IReadOnlyInGameModeStatus>();
  container.Bind<InGameToast, IInGameToast>();
  container.Bind<WaveFactory>();
  container.Bind<WaveCollection, IWaveCollection>().Eager();
  container.Bind<EnemyCounter>();
  container.Bind<FortCounter>();
  container.Bind<Bastion, IBastion>();

  // Resolved on the spot, not when the battle starts, since the time limit and the clear type are
  // needed as values for the bindings that follow.
  const auto& quest = container.Resolve<IQuest>();
  container.Bind<BattleTimer, IBattleTimer, IBattleTimeUpdater>(quest.LimitTime());
  BindVictoryCondition(container, quest);
  // IDefeatCondition receives one or two bindings. A quest to defeat all bosses gets both the
  // bastion's fall and the time limit; a time-up quest gets the bastion's fall alone.
  container.Bind<DefeatConditionBastionFall, IDefeatCondition>();
  // A defeat beats a victory of the same frame, so the time limit cannot be both.
  if (!IsTimeUp(quest.ClearType())) container.Bind<DefeatConditionTimeUp, IDefeatCondition>();
  container.Bind<Judgement, IJudgement>();
}

// Takes the places by value and moves them on into AllyPlaces, so the list is spent after the
// first line.
void BindPlayerSide(Container& container, AllyPlaceList places) {
  container.Bind<AllyPlaces, IAllyPlaces, IRelocateReserver>(std::move(places));
  container.Bind<AllyCounter, IAllyCounter>(MaxAlliesOnField);
  container.Bind<AllyDrag, IAllyDrag, IAllyDragObservable>();
  container.Bind<AllyTapSpawn, IAllyTapSpawn, IAllyTapSpawnObservable>();
  const auto* tutorial = container.TryResolve<IInGameTutorialState>();
  // The introductory battle has its own cost and special points. Both branches bind the same
  // IPlayerCost and SpecialPoint, so the rest of the model asks for them alike.
  if (tutorial && tutorial->IsRunningTutorial() && tutorial->IsIntroTutorial()) {
    container.Bind<TutorialPlayerCost, IPlayerCost>();
    // Bound under the class SpecialPoint, which has no separate interface, so that the tutorial's
    // variant takes its place.
    container.Bind<TutorialSpecialPoint, SpecialPoint>();
  } else {
    container.Bind<PlayerCost, IPlayerCost>();
    container.Bind<SpecialPoint>();
  }
  container.Bind<SkillAutoMode>();
}

void BindCombat(Container& container) {
  container.Bind<AdditionalKillerRateCalculator, IAdditionalKillerRateCalculator>();
  container.Bind<DamageCalculatorFactory>();
  container.Bind<ActiveSkillDamageCalculator, IActiveSkillDamageCalculatable>();
  container.Bind<SpecialSkillDamageCalculator, ISpecialSkillDamageCalculatable>();
  container.Bind<ProjectilePool, IProjectilePool>();
  container.Bind<MeleeVfxOverrider>();
}

void BindUnits(Container& container) {
  // One list stands behind all four interfaces, so what is added through the additive ones can be
  // seen through the reading ones.
  container.Bind<SpawnedUnitList, ISpawnedUnitList, ISpawnedHistoryUnitList, IAllyUnitAdditive, IEnemyUnitAdditive>();
  container.Bind<UnitArena>();
  container.Bind<UnitServices>();
  container.Bind<AllySpawnOrderFactory>();
  container.Bind<AllySkillAssembler>();
  container.Bind<AllyUnitFactory>();
  container.Bind<EnemyUnitFactory>();
  container.Bind<UnitDirectionCalculator>().Eager();
  container.Bind<UnitDirectionCalculatorToEnemy>();
  container.Bind<UnitDirectionCalculatorToOriginPosition>();
}

}  // namespace

// Returns quietly for the three known types and otherwise throws with the quest's type, id and
// chapter. Callers can use it alone to test a quest before anything is bound.
void RequireKnownClearType(const IQuest& quest) {
  if (IsClearAllWave(quest.ClearType()) || IsDefeatAllBoss(quest.ClearType()) || IsTimeUp(quest.ClearType())) return;
  Fail("存在しないクリアタイプです. QuestType:{}, QuestId:{}, ChapterId:{}", quest.QuestType(), quest.QuestId(),
       quest.ChapterId());
}

// An unknown clear type throws from within BindFlow, when the units and part of the flow are
// already bound, so the container should not be used after a failure.
void InstallBattleModel(Container& container, AllyPlaceList places) {
  BindUnits(container);
  BindFlow(container);
  BindPlayerSide(container, std::move(places));
  InstallSkillModel(container);
  BindCombat(container);
}

}  // namespace Vorlan::Installation::Installer
