/*
 * Ties playing effects to the units they belong to, so that they pause, vanish and return with
 * them. Two maps share the unit index as key: the emitters now playing, and whether the unit is
 * seen. FollowUnits feeds the units' visibility requests into those maps, and new emitters read
 * the stored state when they are added. The lookups at the end turn the same index into a view on
 * the field.
 */
#include "Presentation/InGame/View/Effect/EffectsByUnit.h"

#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Ally/AllyUnit.h"
#include "Domain/InGame/Model/Combat/UnitDamageStatus.h"
#include "Domain/InGame/Model/Enemy/EnemyFort.h"
#include "Domain/InGame/Model/Enemy/EnemyUnit.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Ui/Canvas.h"
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"
#include "Presentation/InGame/View/Enemy/EnemySpawner.h"

namespace Vorlan::Presentation::InGame::View {

// Call it after emitting: emission starts the particles, which would undo the pause given here to
// the effect of a hidden unit.
void EffectsByUnit::Add(Lifetime& lifetime, Battle::UniqueUnitIndex index, EffectEmitter& emitter,
                        std::function<void()> onShown) {
  emitterForIndexDict_[index].push_back(emitter);
  // Keeps a stored state and otherwise records the unit as seen: after a hide request this yields
  // false, for a new index true.
  const bool isShown = emitterIsRendererDict_.try_emplace(index, true).first->second;
  const Engine::Handle<EffectEmitter> handle = emitter;
  // Only the first completion counts, because the pool may give the same emitter to another unit
  // afterwards.
  emitter.OnComplete().First().Subscribe(lifetime, [this, index, handle] { std::erase(emitterForIndexDict_[index], handle); });
  if (isShown) {
    SetRenderer(emitter, true);
    if (onShown) onShown();
    return;
  }
  emitter.Pause();
  SetRenderer(emitter, false);
  if (!onShown) return;
  // Asks every frame until the unit is seen, then runs the callback once and ends.
  emitter.Loop().OnUpdate().First([this, index] { return IsShown(index); }).Subscribe(lifetime, [onShown = std::move(onShown)] {
    onShown();
  });
}

void EffectsByUnit::SetAllRenderersInActive(Battle::UniqueUnitIndex index) {
  for (const auto& emitter : emitterForIndexDict_[index]) {
    if (!emitter) continue;
    emitter->Pause();
    SetRenderer(*emitter, false);
  }
  // Recorded even when the unit has no effects yet, so that those added later start hidden.
  emitterIsRendererDict_[index] = false;
}

void EffectsByUnit::SetAllRenderersActive(Battle::UniqueUnitIndex index) {
  for (const auto& emitter : emitterForIndexDict_[index]) {
    if (!emitter) continue;
    emitter->Resume();
    SetRenderer(*emitter, true);
  }
  // This also releases the callbacks that wait in Add for the unit to be seen.
  emitterIsRendererDict_[index] = true;
}

// A unit without an entry counts as seen, the same default that Add stores.
bool EffectsByUnit::IsShown(Battle::UniqueUnitIndex index) const {
  const auto found = emitterIsRendererDict_.find(index);
  return found == emitterIsRendererDict_.end() || found->second;
}

// Switches drawing only and leaves the objects active, since the heal spawner takes an inactive
// emitter for a finished one and stops moving it.
void EffectsByUnit::SetRenderer(EffectEmitter& emitter, bool isActive) {
  for (auto* renderer : emitter.Object().GetComponentsInChildren<Engine::Renderer>(Engine::Inactive::Include))
    renderer->SetEnabled(isActive);
  for (auto* canvas : emitter.Object().GetComponentsInChildren<Engine::Canvas>(Engine::Inactive::Include))
    canvas->SetEnabled(isActive);
}

// Searches the lists one by one. The pointers do not keep the view alive, so look it up again for
// each use instead of storing the result.
FoundView FindView(const AllySpawner& allies, const EnemySpawner& enemies, Battle::UniqueUnitIndex index) {
  for (const AllyUnitBase* view : allies.GetAllyList()) {
    if (view->Unit().UnitIndex() == index) return {&view->Object(), &view->CenterPoint()};
  }
  for (const EnemyUnitBase* view : enemies.GetEnemyList()) {
    if (view->Unit().UnitIndex() == index) return {&view->Object(), &view->CenterPoint()};
  }
  for (const Fort* view : enemies.GetFortList()) {
    if (view->Model().DamageStatus().UnitIndex() == index) return {&view->Object(), &view->CenterPoint()};
  }
  return {};
}

Engine::SceneObject* FindCenterPoint(const AllySpawner& allies, const EnemySpawner& enemies, Battle::UniqueUnitIndex index) {
  return FindView(allies, enemies, index).center;
}

// The handlers hold references to the effects and the lifetime, so both must outlive the
// subscriptions.
void FollowUnits(const Battle::ISpawnedUnitList& units, EffectsByUnit& effects, Lifetime& lifetime,
                 std::function<void(const Battle::IDamageable&)> onJoined) {
  const auto followVisibility = [&effects, &lifetime](const Battle::IBattleUnit& unit) {
    unit.OnRequestInvisibleRenderer().Subscribe(
        lifetime, [&effects](Battle::UniqueUnitIndex index) { effects.SetAllRenderersInActive(index); });
    unit.OnRequestVisibleRenderer().Subscribe(
        lifetime, [&effects](Battle::UniqueUnitIndex index) { effects.SetAllRenderersActive(index); });
  };
  units.GetAllyList().ObserveAdd().Subscribe(lifetime,
                                             [followVisibility, onJoined](const CollectionEvent<Battle::IAllyUnit*>& added) {
                                               // Visibility is hooked up before the joining
                                               // callback runs, so requests made from then on are
                                               // already heard.
                                               followVisibility(*added.value);
                                               onJoined(*added.value);
                                             });
  units.GetEnemyList().ObserveAdd().Subscribe(lifetime,
                                              [followVisibility, onJoined](const CollectionEvent<Battle::IEnemyUnit*>& added) {
                                                followVisibility(*added.value);
                                                onJoined(*added.value);
                                              });
  units.GetFortList().ObserveAdd().Subscribe(
      lifetime, [onJoined](const CollectionEvent<Battle::IEnemyFort*>& added) { onJoined(*added.value); });
}

}  // namespace Vorlan::Presentation::InGame::View
