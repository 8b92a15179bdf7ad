#include "Installation/Installer/InGame/BattleSystemsInstaller.h"

#include "Core/Container.h"
#include "Domain/InGame/UseCase/Affect/Ailments.h"
#include "Domain/InGame/UseCase/Affect/DirectlyEffects.h"
#include "Domain/InGame/UseCase/Affect/Heals.h"
#include "Domain/InGame/UseCase/Affect/OnHit.h"
#include "Domain/InGame/UseCase/Affect/UnitAttributeBuff.h"
#include "Domain/InGame/UseCase/Attack/AllyAttackers.h"
#include "Domain/InGame/UseCase/Attack/EnemyShooterUnitAttacker.h"
#include "Domain/InGame/UseCase/Attack/MeleeUnitAttacker.h"
#include "Domain/InGame/UseCase/Flow/BattleProgress.h"
#include "Domain/InGame/UseCase/Flow/BattleResultRequester.h"
#include "Domain/InGame/UseCase/Flow/ContinueBattle.h"
#include "Domain/InGame/UseCase/Flow/InGameStatusController.h"
#include "Domain/InGame/UseCase/Flow/QuestReTry.h"
#include "Domain/InGame/UseCase/Flow/TimeScaleController.h"
#include "Domain/InGame/UseCase/Movement/ChargerMover.h"
#include "Domain/InGame/UseCase/Movement/EnemyBlocker.h"
#include "Domain/InGame/UseCase/Movement/EnemyMover.h"
#include "Domain/InGame/UseCase/Movement/Relocation.h"
#include "Domain/InGame/UseCase/Skill/ActiveSkillExecutor.h"
#include "Domain/InGame/UseCase/Skill/ConditionalSkillExecutors.h"
#include "Domain/InGame/UseCase/Spawn/Counting.h"
#include "Domain/InGame/UseCase/Spawn/Despawning.h"

namespace Vorlan::Installation::Installer {
namespace {

using namespace Domain::InGame::UseCase;
using TimeLimitSystem = Domain::InGame::UseCase::BattleTimer;

/// This order is the order within a tick, and so is behaviour. The accruals of cost and special points come before it, and what
/// joins the clock during the battle after it.
void BindTick(Container& container) {
  container
      .BindEach<ActiveSkillEnableChanger,  // Before the automatic use: a skill fires in the tick in which it becomes ready.
                FortSpawnObserver,         // Before the enemies: the first wave's forts take the lowest indexes.
                EnemySpawnObserver,        // Before the automatic use: a new enemy is a target at once.
                TimeLimitSystem, GimmickSpawner, ExecuteActiveSkillOnAuto,
                WaveController,  // After the spawning: a new wave's enemies wait for the next tick.
                EnemyMover, MeleeUnitAttacker, TankUnitAttacker, UnitRecoverer, AllyShooterUnitAttacker, EnemyShooterUnitAttacker,
                EnemyBlocker,  // After moves and attacks: a block takes effect with the next tick.
                EnemyBlockerByCharger, ChargerMover, ChargerUnitAttacker>();
}

void BindField(Container& container) {
  container.BindEach<EnemySpawnConditionFactory, EnemySpawner, AllySpawner, SpawnAllyUnitFromDeck, PlayerCostDecrease>();
  container.BindEach<WithdrawalAlly, FindAllyRelocationPoints, RequestRelocateAllyUnit>();
  container.BindEach<DamageToBastion, CountUpEnemyCounter, CountUpFortCounter, CountAllies, DespawnAllyOnDead>();
  container.BindEach<SendDamageToUnit, SendDamageToUnitByProjectile>();
}

void BindSkills(Container& container) {
  container.BindEach<SpecialSkillEnableChanger, SpecialSkillExecutor, ActiveSkillExecutor>();
  container.BindEach<AutoSkillDuringStateExecutor, AutoSkillExecutor, GimmickExecutor, GimmickDuringStateExecutor>();
}

/// They hear of a unit's hits in this order: an absorption comes before the counter attack that the same hit causes.
void BindAffects(Container& container) {
  container.BindEach<AffectDisorderOnOnset, ResetOnsetPoint, AffectHealPeriodic, AffectHpAbsorption, AffectRecover, AffectUnbind,
                     AffectCounterAttack, AffectPoison, AffectDeadlyPoison, AffectCurse, AffectBurn, AffectLaceration,
                     AffectPercentageHeal, AffectCoolTimeShortening, AffectCriticalTargetingEffect, AffectEnchantAttackEffect,
                     AffectFatal, AffectFatalCore, AffectKnockBack, AffectKnockBackCore, AffectUnitAttributeBuffOnSortie,
                     AffectUnitAttributeBuffOnRelocate, AffectUnitAttributeBuff>();
}

void BindFlow(Container& container) {
  // Made first, so that the mode has changed by the time that anyone else hears a verdict.
  container.Bind<InGameStatusController>().Eager();
  container.BindEach<TimeScaleController, AnimatorTimeScaleChanger, ChangeEnableGameInput, BattleResultRequester>();
  container.BindEach<ContinueBattle, RecoverBastion, DespawnEnemiesWithoutBoss, InvincibleBastionOnContinue>();
  container.Bind<QuestReTry, IQuestReTry>();
}

}  // namespace

void InstallBattleSystems(Container& container) {
  BindFlow(container);
  BindTick(container);
  BindField(container);
  BindSkills(container);
  BindAffects(container);
}

}  // namespace Vorlan::Installation::Installer
