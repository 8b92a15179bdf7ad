/*
 * Gives heroes their figures: a spawn result starts a load, and the loaded prefab is instantiated,
 * bound to its model, announced with flash and sound, and listed. Construct must run first, since
 * it stores the services and opens the subscriptions. Two collections are kept apart: the views
 * leave allyList_ when the model leaves the unit list, the skill animators when the hero despawns.
 */
#include "Presentation/InGame/View/AllyUnit/AllySpawner.h"

#include "Core/Log.h"
#include "Domain/InGame/Model/Placement/AllyPlacement.h"
#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"
#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(AllySpawner);

using App::Sound::Se;
using Engine::TemplatePtr;

void AllySpawner::Construct(const Battle::ISpawnedUnitList& units, const Domain::InGame::UseCase::IAllySpawner& spawner,
                            App::Sound::ISoundPlayer& sounds, Service::IUnitResourceLoader& loader,
                            Service::IInGameObjectTemplateInstantiater& instantiater, const Map& map) {
  map_ = &map;
  sounds_ = &sounds;
  loader_ = &loader;
  instantiater_ = &instantiater;
  ShowEach(spawner.OnSpawnedMelee());
  ShowEach(spawner.OnSpawnedShooter());
  ShowEach(spawner.OnSpawnedCharge());
  ShowEach(spawner.OnSpawnedTank());
  units.GetAllyList().ObserveRemove().Subscribe(lifetime_, [this](const CollectionEvent<Battle::IAllyUnit*>& removed) {
    // Matched by unit index. A hero whose figure was never listed finds nothing, which is no
    // error.
    const auto found = std::ranges::find_if(
        allyList_, [&removed](const AllyUnitBase* view) { return view->Unit().UnitIndex() == removed.value->UnitIndex(); });
    if (found != allyList_.end()) allyList_.Remove(*found);
  });
}

template <class Model>
void AllySpawner::ShowEach(Stream<Battle::AllySpawnResult<Model>> spawned) {
  spawned.Subscribe(lifetime_, [this](const Battle::AllySpawnResult<Model>& result) {
    Model& unit = *result.Unit;
    // The result is copied into the callback, because the load may finish after this handler has
    // returned.
    const auto show = [this, result, &unit](const TemplatePtr& source) {
      // A hero that left while its figure loaded gets none, since nothing would remove it.
      if (unit.IsDespawned()) return;
      const auto* point = map_->GetAllyPosition(unit.Placement().PositionId());
      if (!point) {
        return Log::Error("The map has no placement point {} for the hero {}.", unit.Placement().PositionId().Value(),
                          unit.UnitId().Value());
      }
      Engine::SceneObject& object =
          instantiater_->InstantiatePrefab(*source, nullptr, unit.Placement().Position().Value().ToVector3());
      object.SetActive(true);
      auto* kind = object.GetComponent<IAllyUnitOf<Model>>();
      auto* view = object.GetComponent<AllyUnitBase>();
      // Both are needed: the first binds the model by its own type, the second is what gets
      // listed. Without either, the new object is destroyed here, as nothing else keeps track of
      // it.
      if (!kind || !view) {
        object.Destroy();
        return Log::Error("The figure of the hero {} is not a hero's view of its kind.", unit.UnitId().Value());
      }
      // Bound before it is listed, because the removal handler calls Unit() on the listed views.
      kind->SetUnitData(result, *point);
      InitializeUnit(*view, unit);
      allyList_.Add(view);
    };
    StartRoutine(loader_->LoadUnitPrefabAsync(unit.UnitType(), unit.ResourceId(), show));
  });
}

void AllySpawner::PrefetchArrival() const {
  if (spawnEffect_) spawnEffect_->PrefetchParticles();
}

void AllySpawner::InitializeUnit(AllyUnitBase& view, Battle::IAllyUnit& unit) {
  Presenter::IActiveSkillAnimator* animator = view.ActiveSkillAnimator();
  if (animator) activeSkillAnimators_.push_back(animator);
  if (spawnEffect_) {
    spawnEffect_->Object().SetPosition(view.Object().Position());
    // One particle system serves all arrivals, so it is rewound; a hero placed during another's
    // flash takes the flash over from its start.
    spawnEffect_->Stop();
    spawnEffect_->SetTime(0);
    spawnEffect_->Play();
  }
  sounds_->PlaySe(Se::UnitPlacement, false);
  unit.OnDespawned().Subscribe(lifetime_, [this, animator](Battle::DespawnedReason reason) {
    sounds_->PlaySe(Battle::IsDead(reason.ReasonType) ? Se::UnitDespawned : Se::UnitWithdrawal, false);
    // Compares pointers without using the animator; for a figure that has none, this is null and
    // erases nothing.
    std::erase(activeSkillAnimators_, animator);
  });
}

// Falls back to the immediate skill when no animator claims the hero, as while its figure is still
// loading, so callers need no null check.
Presenter::IActiveSkillAnimator& AllySpawner::Get(const Battle::IAllyUnit& ally) {
  const auto found =
      std::ranges::find_if(activeSkillAnimators_, [&ally](const auto* animator) { return animator->IsTarget(ally); });
  return found != activeSkillAnimators_.end() ? **found : immediateActiveSkill_;
}

// Both callbacks run before Play returns, the impact first, so the caller's state must be ready
// beforehand. Empty ones are skipped.
void AllySpawner::ImmediateActiveSkill::Play(std::function<void()> onImpact, std::function<void()> onComplete) {
  if (onImpact) onImpact();
  if (onComplete) onComplete();
}

}  // namespace Vorlan::Presentation::InGame::View
