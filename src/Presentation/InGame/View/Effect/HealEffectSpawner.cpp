#include "Presentation/InGame/View/Effect/HealEffectSpawner.h"

#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/BodyArea.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Ui/Canvas.h"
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
  units.GetAllyList().ObserveAdd().Subscribe(lifetime_, [this](const CollectionEvent<Battle::IAllyUnit*>& added) {
    SubscribeUnit(*added.value);
    SubscribeDamageable(*added.value);
  });
  units.GetEnemyList().ObserveAdd().Subscribe(lifetime_, [this](const CollectionEvent<Battle::IEnemyUnit*>& added) {
    SubscribeUnit(*added.value);
    SubscribeDamageable(*added.value);
  });
  // Forts are never hidden.
  units.GetFortList().ObserveAdd().Subscribe(
      lifetime_, [this](const CollectionEvent<Battle::IEnemyFort*>& added) { SubscribeDamageable(*added.value); });
}

void HealEffectSpawner::SubscribeUnit(const Battle::IBattleUnit& unit) {
  unit.OnRequestInvisibleRenderer().Subscribe(lifetime_,
                                              [this](Battle::UniqueUnitIndex index) { SetAllRenderersInActive(index); });
  unit.OnRequestVisibleRenderer().Subscribe(lifetime_, [this](Battle::UniqueUnitIndex index) { SetAllRenderersActive(index); });
}

void HealEffectSpawner::SubscribeDamageable(const Battle::IDamageable& unit) {
  unit.DamageStatus().OnHeal().Subscribe(
      lifetime_, [this, &unit](const Battle::HealResult& result) { StartRoutine(SpawnEffectAsync(unit, result)); });
}

Routine HealEffectSpawner::SpawnEffectAsync(const Battle::IDamageable& target, Battle::HealResult healResult) {
  const Battle::PlayActivationVfxOrder order = healResult.VfxOrder;
  // Compared first, then counted, so that no delay shows at once; only battle time counts.
  for (float elapsed = 0; elapsed < order.Delay.Seconds(); elapsed += time_->DeltaTime()) co_await NextFrame();
  if (!target.DamageStatus().HP().IsDead()) SpawnEffect(target, order.VfxNames);
}

void HealEffectSpawner::SpawnEffect(const Battle::IDamageable& target, const Battle::VfxNames& vfxNames) {
  pool_->LoadPoolEffect(vfxNames, InGameLayer::Unit, [this, &target, vfxNames](EffectEmitter& emitter) {
    emitter.Object().SetPosition(GetBodyAreaPosition(target));
    emitter.Emit();
    playing_.push_back({emitter, &target});

    const Battle::UniqueUnitIndex index = target.DamageStatus().UnitIndex();
    auto& emitters = emitterForIndexDict_[index];
    const bool isShown = emitterIsRendererDict_.try_emplace(index, true).first->second;
    emitters.push_back(emitter);
    const Engine::Handle<EffectEmitter> handle = emitter;
    emitter.OnComplete().First().Subscribe(lifetime_, [this, index, handle] { std::erase(emitterForIndexDict_[index], handle); });

    if (isShown) {
      SetRenderer(emitter, true);
      sounds_->PlaySe(vfxNames.SeName, false);
      return;
    }
    emitter.Pause();
    SetRenderer(emitter, false);
    // The sound comes with the first frame in which the unit shows again.
    Frames::EveryUpdate().First([this, index] { return emitterIsRendererDict_[index]; }).Subscribe(lifetime_, [this, vfxNames] {
      sounds_->PlaySe(vfxNames.SeName, false);
    });
  });
}

Engine::SceneObject* HealEffectSpawner::GetTransform(const Battle::IDamageable& target) const {
  const Battle::UniqueUnitIndex index = target.DamageStatus().UnitIndex();
  for (const AllyUnitBase* view : allies_->GetAllyList()) {
    if (view->Unit().UnitIndex() == index) return &view->CenterPoint();
  }
  for (const EnemyUnitBase* view : enemies_->GetEnemyList()) {
    if (view->Unit().UnitIndex() == index) return &view->CenterPoint();
  }
  for (const Fort* view : enemies_->GetFortList()) {
    if (view->Model().DamageStatus().UnitIndex() == index) return &view->CenterPoint();
  }
  return nullptr;
}

Vector3 HealEffectSpawner::GetBodyAreaPosition(const Battle::IDamageable& target) const {
  const Battle::Position at = target.BodyArea().Position();
  const Engine::SceneObject* center = GetTransform(target);
  const float z = center ? center->Position().z : Object().Position().z - InGameLayer::Settings::ZOffset;
  return {at.X(), at.Y(), z};
}

void HealEffectSpawner::LateUpdate() {
  std::erase_if(playing_, [](const Playing& playing) { return !playing.emitter || !playing.emitter->Object().ActiveSelf(); });
  for (const Playing& playing : playing_) playing.emitter->Object().SetPosition(GetBodyAreaPosition(*playing.target));
}

void HealEffectSpawner::SetAllRenderersInActive(Battle::UniqueUnitIndex index) {
  for (const auto& emitter : emitterForIndexDict_[index]) {
    if (!emitter) continue;
    emitter->Pause();
    SetRenderer(*emitter, false);
  }
  emitterIsRendererDict_[index] = false;
}

void HealEffectSpawner::SetAllRenderersActive(Battle::UniqueUnitIndex index) {
  for (const auto& emitter : emitterForIndexDict_[index]) {
    if (!emitter) continue;
    emitter->Resume();
    SetRenderer(*emitter, true);
  }
  emitterIsRendererDict_[index] = true;
}

void HealEffectSpawner::SetRenderer(EffectEmitter& emitter, bool isActive) {
  for (auto* renderer : emitter.Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
    renderer->SetEnabled(isActive);
  for (auto* canvas : emitter.Object().GetComponentsInChildren<Engine::Canvas>(Engine::Inactive::Include))
    canvas->SetEnabled(isActive);
}

}  // namespace Vorlan::Presentation::InGame::View
