/*
 * Carries out effects that act at once, by reacting to additions to queues. Most constructors pass
 * a filter and an action to a shared base, which runs the action for the targets of a matching
 * item and then takes the item out. Healing, cleansing and cool time effects finish there. Fatal
 * blows and knock-backs only move on to a second queue, where another system removes the request,
 * looks up the target by index and rolls for success.
 */
#include "Domain/InGame/UseCase/Affect/DirectlyEffects.h"

#include "Core/Log.h"
#include "Core/Random.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Effect/BuffDebuff.h"
#include "Domain/InGame/Model/Effect/StatusUpDown.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/Model/Skill/AutoSkill.h"
#include "Domain/InGame/Model/Status/BuffDebuffStatus.h"
#include "Domain/InGame/Model/Status/ISkillStatus.h"
#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Domain::InGame::UseCase {
namespace {

void PlayActivation(const ISkillEffectable& target, const IOriginalBuffDebuff& effect) {
  target.BuffDebuffStatus().RequestPlayActivationVfx({effect.EffectVfxNames().ActivationVfxNames});
}

// Reads the effect's value as milliseconds, so a `TenThousand()` of 3000 cuts three seconds. Each
// skill slot is offered the two types that concern it, and acts only on the one equal to the
// effect's type. The activation effect is requested even if no slot matches.
void ShortenCoolTime(const ISpawnedUnitList& units, UniqueUnitIndex target, const IOriginalBuffDebuff& effect) {
  using enum BuffDebuffType;
  const IBattleUnit* unit = FindFighter(units, target);
  if (!unit) return;
  PlayActivation(*unit, effect);

  const BuffDebuffType type = effect.Type();
  const auto shorten = [&](auto& skill, BuffDebuffType first, BuffDebuffType running) {
    const auto amount = TimeUnit::CreateMilliseconds(static_cast<float>(effect.Value().TenThousand()));
    if (type == first) skill.ShortenFirstCoolTime(amount);
    if (type == running) skill.ShortenCoolTime(amount);
  };
  // Only allies are asked for an active skill, and an ally may have none.
  if (const IAllyUnit* ally = FindIn(units.GetAllyList(), target); ally && ally->ActiveSkill()) {
    shorten(*ally->ActiveSkill(), ActiveSkillFirstCoolTimeShortening, ActiveSkillCoolTimeShortening);
  }
  // A unit may have fewer than two passives, so each slot is checked before it is read; those past
  // the second are not shortened.
  const AutoSkills& passives = unit->PassiveSkills();
  if (!passives.empty()) shorten(*passives[0], PassiveSkill1FirstCoolTimeShortening, PassiveSkill1CoolTimeShortening);
  if (passives.size() > 1) shorten(*passives[1], PassiveSkill2FirstCoolTimeShortening, PassiveSkill2CoolTimeShortening);
}

/// Takes each request out of `queue` as it is added, and resolves it.
template <class Request, class Resolve>
void Drain(StackRemovable<Request>& queue, Lifetime& lifetime, Resolve resolve) {
  queue.Collection().ObserveAdd().Subscribe(lifetime, [&queue, resolve](const CollectionEvent<Request>& added) {
    // Comes before resolving, so a request that `resolve` turns down early is not left in the
    // queue.
    queue.Remove(added.value);
    resolve(added.value);
  });
}

/// Whether an attempt with that chance gets past the target's disabler of all debuffs and its ailment resistance.
bool Succeeds(PartRate chance, const ISkillEffectable& target, IRandomModule& random) {
  if (target.BuffDebuffStatus().Exists(BuffDebuffType::AllDebuffDisabler)) return false;
  const auto value = static_cast<float>(chance.TenThousand());
  const float resistance = target.SkillStatus().DisorderResistanceRate().Value().Normalized();
  // Resistance scales the chance instead of being subtracted from it: 5000 with a resistance of
  // 0.2 leaves 4000, and the roll must be below that. The strict comparison makes a chance of 0 or
  // a resistance of 1 fail even on a roll of 0.
  return value - resistance * value > static_cast<float>(random.Range(0, 10000));
}

}  // namespace

DirectlyAffect::DirectlyAffect(IDirectlyEffectRemovable& queue, Handles handles, Affect affect) {
  queue.Collection().ObserveAdd().Subscribe(lifetime_,
                                            [&queue, handles, affect](const CollectionEvent<DirectlyBuffDebuffStackItem>& added) {
                                              const auto& [targets, effect] = added.value;
                                              // An item of another kind stays queued for the
                                              // system that handles it.
                                              if (!handles(effect->Type())) return;
                                              for (ISkillEffectable* target : targets) Contain([&] { affect(*target, *effect); });
                                              queue.Remove(added.value);
                                            });
}

AffectPercentageHeal::AffectPercentageHeal(IDirectlyEffectRemovable& queue, const ISpawnedUnitList& units)
    : DirectlyAffect(
          queue, BuffDebuffType::PercentageHeal, [&units](ISkillEffectable& target, const IOriginalBuffDebuff& effect) {
            // The target is looked up again by its index, and one that is not listed gets no heal.
            const ISkillEffectable* unit = units.Find(target.UnitIndex());
            if (!unit) return;
            UnitDamageStatus& healed = unit->DamageStatus();
            // With 2000 maximum hit points and a value of 0.25 the heal is 500, however many
            // points are missing.
            healed.Heal(
                {&healed, Heal(healed.HP().MaxHP().Value() * effect.Value().Normalized()), BuffDebuffType::PercentageHeal});
          }) {}

AffectRecover::AffectRecover(IDirectlyEffectRemovable& queue, OnsetPointCollections& onsetPoints)
    : DirectlyAffect(queue, BuffDebuffType::Recover, [&onsetPoints](ISkillEffectable& target, const IOriginalBuffDebuff& effect) {
        PlayActivation(target, effect);
        // Walks a snapshot, since removing a buff changes the collection being read.
        for (const auto& held : target.BuffDebuffStatus().BuffDebuffs().Snapshot()) {
          if (IsNegative(held->Type())) target.BuffDebuffStatus().Remove(*held);
        }
        target.StatusCondition().Recover();
        onsetPoints.Reset(target.UnitIndex());
      }) {}

AffectUnbind::AffectUnbind(IDirectlyEffectRemovable& queue)
    : DirectlyAffect(queue, BuffDebuffType::Unbind, [](ISkillEffectable& target, const IOriginalBuffDebuff& effect) {
        PlayActivation(target, effect);
        for (const auto& held : target.UpDownStatus().Effects().Snapshot()) {
          if (IsNegative(held->Type())) target.UpDownStatus().Remove(*held);
        }
      }) {}

// One system serves all the cool time types, as its filter is a predicate and not a single type.
AffectCoolTimeShortening::AffectCoolTimeShortening(IDirectlyEffectRemovable& queue, const ISpawnedUnitList& units)
    : DirectlyAffect(queue, &IsCoolTimeShortening, [&units](ISkillEffectable& target, const IOriginalBuffDebuff& effect) {
        ShortenCoolTime(units, target.UnitIndex(), effect);
      }) {}

// Nothing is rolled here: the effect's value travels on as the chance that AffectFatalCore tests.
AffectFatal::AffectFatal(IDirectlyEffectRemovable& queue, IFatalStackAdditive& fatals)
    : DirectlyAffect(queue, BuffDebuffType::Fatal, [&fatals](ISkillEffectable& target, const IOriginalBuffDebuff& effect) {
        fatals.Add(target.UnitIndex(), effect.Value(), effect.EffectVfxNames().ActivationVfxNames);
      }) {}

AffectKnockBack::AffectKnockBack(IDirectlyEffectRemovable& queue, IKnockBackStackAdditive& knockBacks)
    : DirectlyAffect(queue, BuffDebuffType::KnockBack,
                     [&knockBacks](ISkillEffectable& target, const IOriginalBuffDebuff& effect) {
                       knockBacks.Add(target.UnitIndex(), effect.Value());
                     }) {}

AffectFatalCore::AffectFatalCore(IFatalStackRemovable& queue, const ISpawnedUnitList& units, IRandomModule& random) {
  Drain(queue, lifetime_, [&units, &random](const FatalStackItem& request) {
    const ISkillEffectable* target = units.Find(request.Target);
    // These checks precede the roll, so an immune target uses up no random number and shows no
    // activation effect.
    if (!target || target->DamageStatus().IsBoss() || target->BuffDebuffStatus().Exists(BuffDebuffType::FatalDisabler)) return;
    if (!Succeeds(request.Value, *target, random)) return;
    target->BuffDebuffStatus().RequestPlayActivationVfx({request.ActivationVfxNames});
    target->DamageStatus().Fatal();
  });
}

AffectKnockBackCore::AffectKnockBackCore(IKnockBackStackRemovable& queue, const ISpawnedUnitList& units, IRandomModule& random) {
  Drain(queue, lifetime_, [&units, &random](const KnockBackStackItem& request) {
    IEnemyUnit* enemy = FindIn(units.GetEnemyList(), request.Target);
    // An ally or fort is not in the enemy list, so its request ends here without a roll.
    if (enemy && Succeeds(request.Value, *enemy, random)) enemy->StartKnockBack();
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
