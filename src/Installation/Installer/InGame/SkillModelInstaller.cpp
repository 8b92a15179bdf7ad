/*
 * Registers the parts from which skills are built and aimed: stackers that hold effects, providers
 * and factories that create them, and targeting for the kinds of skill. None is eager, so their
 * dependencies may be bound later, as long as they exist when a skill is first made.
 * InstallBattleModel relies on this, since it binds the damage calculators after this call.
 */
#include "Installation/Installer/InGame/SkillModelInstaller.h"

#include "Domain/InGame/Model/Ailment/Disorder.h"
#include "Domain/InGame/Model/Ailment/OnsetPointCollections.h"
#include "Domain/InGame/Model/Condition/EndCondition.h"
#include "Domain/InGame/Model/Condition/ValidConditionProvider.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/EffectStackers.h"
#include "Domain/InGame/Model/Effect/OnHitEffect.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Skill/SkillFactory.h"
#include "Domain/InGame/Model/Skill/SkillTargeting.h"

namespace Vorlan::Installation::Installer {

void InstallSkillModel(Container& container) {
  using namespace Domain::InGame::Model;

  // Adding and removing go through separate interfaces to the same stacker, so a class can be
  // given one right without the other.
  container.Bind<DirectlyEffectStacker, IDirectlyEffectAdditive, IDirectlyEffectRemovable>();
  container.Bind<FatalStacker, IFatalStackAdditive, IFatalStackRemovable>();
  container.Bind<KnockBackStacker, IKnockBackStackAdditive, IKnockBackStackRemovable>();
  container.Bind<OnsetPointCollections>();
  container.Bind<DisorderFactory>();

  container.Bind<EndConditionProvider>();
  container.Bind<ValidConditionProvider>();
  container.Bind<StatusUpDownProvider>();
  container.Bind<BuffDebuffProvider>();
  container.Bind<EnchantAttackEffectProvider>();
  container.Bind<CriticalTargetingEffectProvider>();
  container.Bind<SkillEffectFactory>();
  container.Bind<SkillFactory>();
  container.Bind<GimmickCreator>();

  // Targeting has a type of its own for each of these five cases, so a new kind of skill needs its
  // own line here.
  container.Bind<ActiveSkillTargeting>();
  container.Bind<PassiveSkillTargeting>();
  container.Bind<AutoSkillDuringStateTargeting>();
  container.Bind<GimmickTargeting>();
  container.Bind<GimmickDuringStateTargeting>();
}

}  // namespace Vorlan::Installation::Installer
