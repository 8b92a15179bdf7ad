/*
 * Ties the conditions of automatic skills and gimmicks to their effects. A spawn leads to
 * WatchSkills or WatchGimmicks, which pick by execute type, and Drive then advances the condition
 * with the clock and reports when it turns on or off. The Common type executes at each activation
 * and ends at deactivation, while the DuringState type becomes an Aura, refreshed on each late
 * update until it is ended. Handlers hold skills, targetings and the clock by reference, so these
 * must outlive the subscriptions.
 */
#include "Domain/InGame/UseCase/Skill/ConditionalSkillExecutors.h"

#include <algorithm>
#include <utility>

#include "Core/Log.h"
#include "Domain/InGame/Model/Condition/ValidCondition.h"

namespace Vorlan::Domain::InGame::UseCase {

/// One lasting skill in effect, with the units that hold its effects.
class Aura {
 public:
  explicit Aura(const ConditionalSkill& skill) : skill_(skill) {}
  virtual ~Aura() = default;

  // Compared by address, so an equal skill elsewhere is not taken for this one.
  [[nodiscard]] bool IsOf(const ConditionalSkill& skill) const { return &skill == &skill_; }

  void Update() {
    // The executor walks a copy of its list, so an aura that was ended earlier in the same round
    // can still get here.
    if (isOver_) return;
    // Those that have left the field took the effects with them.
    std::erase_if(affected_, [](const ISkillEffectable* unit) { return unit->IsDespawned(); });
    // A suspended aura stays in effect without any units. The first update after the suspension
    // gives the effects again.
    if (IsSuspended()) {
      RemoveAll();
      return;
    }
    // Taking effects away can itself end the aura, hence the second look at isOver_ before anyone
    // new is affected.
    RemoveOutRange();
    if (!isOver_) AffectInRange();
  }

  void End() {
    // Set before the removal, so that an update in progress notices the end and gives nothing
    // more, or takes back what it gave.
    isOver_ = true;
    RemoveAll();
  }

 private:
  [[nodiscard]] virtual bool IsSuspended() const { return false; }
  /// Includes every unit of `affected` that still qualifies.
  [[nodiscard]] virtual SkillTargets GetTargets(SkillTargetSpan affected) const = 0;
  [[nodiscard]] virtual SkillTargets SelectNotTarget(SkillTargetSpan affected) const = 0;

  // The list is emptied before the skill's End runs, so a nested call finds nothing to remove
  // twice.
  void RemoveAll() { skill_.End(std::exchange(affected_, {})); }

  void RemoveOutRange() {
    // If A, B and C are affected and B no longer qualifies, affected_ shrinks to A and C before B
    // loses its effects.
    const SkillTargets leaving = SelectNotTarget(affected_);
    for (ISkillEffectable* unit : leaving) std::erase(affected_, unit);
    skill_.End(leaving);
  }

  void AffectInRange() {
    // Stored before the effects run, so that an End during them can already remove from these
    // units. That End empties affected_, so the separate copy is needed to clear up effects given
    // after it.
    const SkillTargets targets = affected_ = GetTargets(affected_);
    skill_.ExecuteIfNotAffected(targets);
    // One of the effects may have ended the aura, by killing its owner for instance, before the others were given.
    if (isOver_) skill_.End(targets);
  }

  const ConditionalSkill& skill_;
  // The units chosen by the last update, less those removed since.
  SkillTargets affected_;
  bool isOver_ = false;
};

namespace {

class UnitAura final : public Aura {
 public:
  UnitAura(const AutoSkill& skill, const AutoSkillDuringStateTargeting& targeting)
      : Aura(skill), aim_(skill), targeting_(targeting) {}

 private:
  [[nodiscard]] bool IsSuspended() const override { return aim_.TargetingOwner().InRelocating(); }
  [[nodiscard]] SkillTargets GetTargets(SkillTargetSpan affected) const override { return targeting_.GetTargets(aim_, affected); }
  [[nodiscard]] SkillTargets SelectNotTarget(SkillTargetSpan affected) const override {
    return targeting_.SelectNotTarget(aim_, affected);
  }

  const ISkillTargetParameter& aim_;
  const AutoSkillDuringStateTargeting& targeting_;
};

class GimmickAura final : public Aura {
 public:
  GimmickAura(const Gimmick& gimmick, const GimmickDuringStateTargeting& targeting)
      : Aura(gimmick), gimmick_(gimmick), targeting_(targeting) {}

 private:
  // Chooses afresh from the gimmick alone; who is affected already plays no part.
  [[nodiscard]] SkillTargets GetTargets(SkillTargetSpan) const override { return targeting_.GetTargets(gimmick_); }
  [[nodiscard]] SkillTargets SelectNotTarget(SkillTargetSpan affected) const override {
    return targeting_.SelectNotTarget(gimmick_, affected);
  }

  const Gimmick& gimmick_;
  const GimmickDuringStateTargeting& targeting_;
};

/// Calls `run(skill, ownerLeft)` for each automatic skill of that type that a new ally or enemy has.
template <class Run>
void WatchSkills(const IAllySpawner& allies, const IEnemySpawner& enemies, ValidConditionExecuteType type, Lifetime& lifetime,
                 Run run) {
  // Copies `type` and `run`, as the handler lives on after this call. Whatever `run` refers to
  // must live as long.
  const auto watch = [type, run](const IBattleUnit* unit) {
    for (const AutoSkills* skills :
         {&unit->PassiveSkills(), &unit->ClassSkills(), &unit->GadgetSkills(), &unit->UnisonSkills()}) {
      for (const auto& skill : *skills) {
        if (skill->ValidCondition().ExecuteType() == type) run(*skill, unit->OnDespawned().AsEvent());
      }
    }
  };
  allies.OnSpawnedUnit().Subscribe(lifetime, watch);
  enemies.OnSpawned().Subscribe(lifetime, watch);
}

/// Calls `run(gimmick)` for each gimmick of that type.
template <class Run>
void WatchGimmicks(const IGimmickSpawner& spawner, ValidConditionExecuteType type, Lifetime& lifetime, Run run) {
  spawner.OnSpawnedGimmicks().Subscribe(lifetime, [type, run](const Gimmicks& gimmicks) {
    for (const auto& gimmick : gimmicks) {
      if (gimmick->ValidCondition().ExecuteType() == type) run(*gimmick);
    }
  });
}

/// Advances the skill's condition until `stop`, and answers it.
void Drive(const ConditionalSkill& skill, const IInGameTime& time, Stream<> stop, Lifetime& lifetime, auto activate,
           auto deactivate) {
  IValidCondition& condition = skill.ValidCondition();
  // Both handlers are in place before the clock is connected, so not even a change in the first
  // update is missed.
  condition.OnActivated().Subscribe(lifetime, activate);
  condition.OnDeactivated().Subscribe(lifetime, deactivate);
  // `stop` cuts off only the clock. It does not call `deactivate`, so a caller with something to
  // clean up must watch the same stream itself.
  time.OnUpdate().TakeUntil(std::move(stop)).Subscribe(lifetime, [&condition, &time] { condition.Update(time.DeltaTime()); });
}

}  // namespace

AutoSkillExecutor::AutoSkillExecutor(const IInGameTime& time, const IAllySpawner& allies, const IEnemySpawner& enemies,
                                     const PassiveSkillTargeting& targeting) {
  WatchSkills(allies, enemies, ValidConditionExecuteType::Common, lifetime_, [&, this](AutoSkill& skill, Stream<> ownerLeft) {
    const auto execute = [&, this] {
      skill.Execute(targeting.GetTargets(skill));
      onSkillExecute_.OnNext();
    };
    Drive(skill, time, ownerLeft, lifetime_, execute, [&skill] { skill.End(); });
  });
}

GimmickExecutor::GimmickExecutor(const IInGameTime& time, const IGimmickSpawner& spawner, const GimmickTargeting& targeting) {
  WatchGimmicks(spawner, ValidConditionExecuteType::Common, lifetime_, [&, this](Gimmick& gimmick) {
    const auto execute = [&, this] {
      gimmick.Execute(targeting.GetTargets(gimmick));
      onGimmickExecute_.OnNext();
    };
    // A gimmick has no owner that could leave, so the stop stream is an empty one.
    Drive(gimmick, time, {}, lifetime_, execute, [&gimmick] { gimmick.End(); });
  });
}

DuringStateExecutor::DuringStateExecutor(const IInGameTime& time) {
  time.OnLateUpdate().Subscribe(lifetime_, [this] {
    // Effects may activate or end auras and so change inEffect_ during the loop. The copy keeps
    // the iteration valid and also keeps an erased aura alive until its update returns. Each
    // update is contained on its own, so that a failure in one does not hold up the rest.
    for (const auto& aura : std::vector(inEffect_)) Contain([&] { aura->Update(); });
  });
}

void DuringStateExecutor::End(const ConditionalSkill& skill) {
  const auto found = std::ranges::find_if(inEffect_, [&](const auto& aura) { return aura->IsOf(skill); });
  if (found == inEffect_.end()) return;
  // Keeps the aura alive after the erase. It leaves the list before its effects end, so a nested
  // call for the same skill finds nothing.
  const auto aura = *found;
  inEffect_.erase(found);
  aura->End();
}

AutoSkillDuringStateExecutor::AutoSkillDuringStateExecutor(const IInGameTime& time, const IAllySpawner& allies,
                                                           const IEnemySpawner& enemies,
                                                           const AutoSkillDuringStateTargeting& targeting)
    : DuringStateExecutor(time) {
  WatchSkills(
      allies, enemies, ValidConditionExecuteType::DuringState, lifetime_, [&, this](const AutoSkill& skill, Stream<> ownerLeft) {
        const auto end = [this, &skill] { End(skill); };
        Drive(skill, time, ownerLeft, lifetime_, [&, this] { Activate(std::make_shared<UnitAura>(skill, targeting)); }, end);
        // With the owner gone the condition is no longer advanced, so its deactivation cannot be
        // relied on to end the aura. If it came earlier, this second call does nothing.
        ownerLeft.Subscribe(lifetime_, end);
      });
}

GimmickDuringStateExecutor::GimmickDuringStateExecutor(const IInGameTime& time, const IGimmickSpawner& spawner,
                                                       const GimmickDuringStateTargeting& targeting)
    : DuringStateExecutor(time) {
  WatchGimmicks(spawner, ValidConditionExecuteType::DuringState, lifetime_, [&, this](const Gimmick& gimmick) {
    const auto activate = [&, this] { Activate(std::make_shared<GimmickAura>(gimmick, targeting)); };
    Drive(gimmick, time, {}, lifetime_, activate, [this, &gimmick] { End(gimmick); });
  });
}

}  // namespace Vorlan::Domain::InGame::UseCase
