/*
 * Moves attacks, relocations and skills forward in place of animations. The constructor subscribes
 * to the spawners, and each spawned unit is wired so that an attack start queues a motion.
 * `Advance` runs on every frame update and calls a motion's impact and then its completion as
 * battle time passes. Motions refer to their units, so a despawn empties them.
 */
#include "Support/Battle/FakeBattleView.h"

#include <concepts>
#include <utility>

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Combat/UnitAttackStatus.h"
#include "Domain/InGame/Model/Skill/ActiveSkill.h"
#include "Domain/InGame/UseCase/UnitQueries.h"

namespace Vorlan::Testing {
namespace {

using namespace Domain::InGame::UseCase;

// Picks the impact call that suits the unit's type. The closure holds a reference, so it must not
// run after the unit is gone.
template <class Kind>
std::function<void()> ImpactOf(Kind& unit) {
  if constexpr (std::derived_from<Kind, IShooter>) {
    return [&unit] { unit.AttackImpact(unit.BodyArea().Position().ToVector2()); };
  } else if constexpr (std::derived_from<Kind, IAllyStriker>) {
    return [&unit] { unit.AttackImpact(MotionNumber()); };
  } else if constexpr (std::same_as<Kind, IEnemyBoss>) {
    // A boss strikes through its melee side, so the choice is made again for the type that
    // `AsMelee` returns.
    return ImpactOf(unit.AsMelee());
  } else {
    return [&unit] { unit.AttackImpact(); };
  }
}

}  // namespace

template <class Kind>
void FakeBattleView::ShowAlly(const AllySpawnResult<Kind>& spawned) {
  Kind& ally = *spawned.Unit;
  const auto takesOff = ally.Placement().Relocator().OnCompletePrepare().AsEvent();
  // Taking off for a relocation interrupts a running attack just as a cancel does.
  Show(ally, Merge(ally.AttackStatus().OnAttackCancel(), takesOff), ImpactOf(ally));
  takesOff.Subscribe(lifetime_, [this, notifier = spawned.CompleteRelocationNotifier] {
    motions_.push_back({nullptr, {}, [notifier] { notifier->Notice(); }});
  });
  if (ActiveSkill* skill = ally.ActiveSkill()) {
    // The skill runs as an ordinary motion: it replaces a running attack and also ends in
    // `AttackComplete`. Its impact raises `OnImpact`, which starts the effect below.
    skill->OnStart().Subscribe(lifetime_, [this, &ally, skill] { Play(ally, [skill] { skill->Impact(); }); });
    skill->OnImpact().Subscribe(lifetime_, [this, &ally] { activeSkills_.EffectStart(ally); });
  }
}

FakeBattleView::FakeBattleView(const IInGameTime& time, const IAllySpawner& allies, const IEnemySpawner& enemies,
                               IActiveSkillExecutor& activeSkills, ISpecialSkillExecutor& specialSkills,
                               IInGameStatusController& status)
    : activeSkills_(activeSkills) {
  // After the tick, as the engine's animations are.
  Frames::EveryUpdate().Subscribe(lifetime_, [this, &time] { Advance(time.DeltaTime()); });

  const auto showAlly = [this](const auto& spawned) { ShowAlly(spawned); };
  allies.OnSpawnedMelee().Subscribe(lifetime_, showAlly);
  allies.OnSpawnedShooter().Subscribe(lifetime_, showAlly);
  allies.OnSpawnedCharge().Subscribe(lifetime_, showAlly);
  allies.OnSpawnedTank().Subscribe(lifetime_, showAlly);

  const auto showEnemy = [this](const auto& spawned) {
    Show(*spawned.Unit, spawned.Unit->OnStartKnockBack(), ImpactOf(*spawned.Unit));
  };
  enemies.OnSpawnedMelee().Subscribe(lifetime_, showEnemy);
  enemies.OnSpawnedAir().Subscribe(lifetime_, showEnemy);
  enemies.OnSpawnedShooter().Subscribe(lifetime_, showEnemy);
  enemies.OnSpawnedBoss().Subscribe(lifetime_, showEnemy);

  specialSkills.OnSkillEffectStart().Subscribe(lifetime_, [this, &specialSkills, &status] {
    Frames::Timer(SpecialSkillTime).Subscribe(lifetime_, [&specialSkills, &status] {
      status.ChangeMode(InGameMode::SpecialSkillEffect);
      specialSkills.Execute();
    });
    // Both timers start together: the effect executes after 0.25 s and play resumes after 0.5 s.
    Frames::Timer(2 * SpecialSkillTime).Subscribe(lifetime_, [&status] { status.ChangeMode(InGameMode::Play); });
  });
}

void FakeBattleView::Advance(float seconds) {
  // A report may start or stop other motions; those are only appended or emptied, which leaves the others in place.
  for (std::size_t i = 0, count = motions_.size(); i < count; ++i) {
    // The reference survives motions added by a report, because appending to a deque does not move
    // its elements.
    Motion& motion = motions_[i];
    if (!motion.Unit || !IsImmobile(*motion.Unit)) motion.Elapsed += seconds;
    // The callback is taken out before it is called, so it runs once and may stop its own motion.
    // A step of 0.5 s reaches both times, and the impact still comes first.
    if (motion.Impact && motion.Elapsed >= ImpactTime) std::exchange(motion.Impact, {})();
    if (motion.Complete && motion.Elapsed >= MotionTime) std::exchange(motion.Complete, {})();
  }
  // Finished and stopped motions both have an empty `Complete`. Erasing waits until the loop is
  // over, as it would shift the indices.
  std::erase_if(motions_, [](const Motion& motion) { return !motion.Complete; });
}

void FakeBattleView::Play(IBattleUnit& unit, Action impact) {
  Stop(unit);
  motions_.push_back({&unit, std::move(impact), [&unit] { unit.AttackComplete(); }});
}

// Empties motions instead of erasing them, since a report inside `Advance` can lead here.
void FakeBattleView::Stop(const IBattleUnit& unit) {
  for (Motion& motion : motions_) {
    if (motion.Unit == &unit) motion.Impact = motion.Complete = {};
  }
}

void FakeBattleView::Show(IBattleUnit& unit, Stream<> interruptions, Action impact) {
  unit.AttackStatus().OnAttackStart().Subscribe(lifetime_, [this, &unit, impact] { Play(unit, impact); });
  Merge(interruptions, unit.OnDespawned().AsEvent()).Subscribe(lifetime_, [this, &unit] { Stop(unit); });
}

}  // namespace Vorlan::Testing
