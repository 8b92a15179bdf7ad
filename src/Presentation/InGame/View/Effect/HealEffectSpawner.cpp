/*
 * Turns each heal of a unit into an effect that waits out its delay, appears on the body and moves
 * with it. Joining units are subscribed to, each heal starts its own routine, and the late update
 * repositions whatever still plays. Heals on one unit can therefore overlap.
 */
#include "Presentation/InGame/View/Effect/HealEffectSpawner.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Presentation/InGame/Service/InGameLayer.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(HealEffectSpawner);

using Service::InGameLayer;

void HealEffectSpawner::Construct(const Battle::IInGameTime& time, EffectEmitterPool& pool, const Battle::ISpawnedUnitList& units,
                                  IAllySpawnedUnitViewList& allies, IEnemySpawnedUnitViewList& enemies,
                                  App::Sound::ISoundPlayer& sounds) {
  time_ = &time;
  pool_ = &pool;
  allies_ = &allies;
  enemies_ = &enemies;
  sounds_ = &sounds;
  // Comes last, because the handlers use the members set above.
  FollowUnits(units, effects_, lifetime_, [this](const Battle::IDamageable& unit) { SubscribeDamageable(unit); });
}

void HealEffectSpawner::SubscribeDamageable(const Battle::IDamageable& unit) {
  unit.DamageStatus().OnHeal().Subscribe(
      lifetime_, [this, &unit](const Battle::HealResult& result) { StartRoutine(SpawnEffectAsync(unit, result)); });
}

// The result is taken by value because the routine outlives the event that delivered it; the
// target is a reference and must last through the delay. With a delay of 0.1 and steps of 0.04 it
// waits three frames.
Routine HealEffectSpawner::SpawnEffectAsync(const Battle::IDamageable& target, Battle::HealResult healResult) {
  const Battle::PlayActivationVfxOrder order = healResult.VfxOrder;
  // Compared first, then counted, so that no delay shows at once; only battle time counts.
  for (float elapsed = 0; elapsed < order.Delay.Seconds(); elapsed += time_->DeltaTime()) co_await Next(Loop().After());
  // Checked after the wait, so a unit that died meanwhile shows no heal.
  if (!target.DamageStatus().HP().IsDead()) SpawnEffect(target, order.VfxNames);
}

void HealEffectSpawner::SpawnEffect(const Battle::IDamageable& target, const Battle::VfxNames& vfxNames) {
  // May run frames later when the effect has to load, hence the copied names.
  pool_->LoadPoolEffect(vfxNames, InGameLayer::Unit, [this, &target, vfxNames](EffectEmitter& emitter) {
    emitter.Place(GetBodyAreaPosition(target));
    emitter.Emit();
    playing_.push_back({emitter, &target});
    effects_.Add(lifetime_, target.DamageStatus().UnitIndex(), emitter,
                 [this, vfxNames] { sounds_->PlaySe(vfxNames.SeName, false); });
  });
}

// Takes x and y from the battle model and only the depth from the view, with a depth based on this
// spawner's own once the view is gone.
Vector3 HealEffectSpawner::GetBodyAreaPosition(const Battle::IDamageable& target) const {
  const Battle::Position at = target.BodyArea().Position();
  const Engine::SceneObject* center = FindCenterPoint(*allies_, *enemies_, target.DamageStatus().UnitIndex());
  const float z = center ? center->Position().z : Object().Position().z - InGameLayer::Settings::ZOffset;
  return {at.X(), at.Y(), z};
}

void HealEffectSpawner::LateUpdate() {
  // Dropped first, so that no destroyed emitter is used and none that has finished is moved.
  std::erase_if(playing_, [](const Playing& playing) { return !playing.emitter || !playing.emitter->Object().ActiveSelf(); });
  for (const Playing& playing : playing_) playing.emitter->Place(GetBodyAreaPosition(*playing.target));
}

}  // namespace Vorlan::Presentation::InGame::View
