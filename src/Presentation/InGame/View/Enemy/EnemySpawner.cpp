/*
 * Creates the views of enemies and forts and keeps the two lists that other views search. A spawn
 * event starts a load, and its callback places the object, binds it to the model and only then
 * lists it. Removal from the model's lists takes the view off its list here but does not destroy
 * the object.
 */
#include "Presentation/InGame/View/Enemy/EnemySpawner.h"

#include "Domain/InGame/Model/Unit/SpawnedUnitList.h"

namespace Vorlan::Presentation::InGame::View {
namespace {

using Engine::TemplatePtr;

/// False when `model` has no view in the list.
template <class ViewType, class Model>
bool RemoveViewOf(const Model* model, ReactiveCollection<ViewType*>& views, auto modelOf) {
  // Compares addresses, so it looks for the very same model object. It asks each listed view for
  // its model, which is why views are bound before they are listed.
  const auto found = std::ranges::find(views, model, [modelOf](ViewType* view) { return &(view->*modelOf)(); });
  return found != views.end() && views.Remove(*found);
}

}  // namespace

// One body serves each kind of enemy; `ViewType` names the component that the loaded template must
// carry.
template <class ViewType, class Kind>
void EnemySpawner::ShowEach(Stream<Battle::EnemySpawnResult<Kind>> spawned) {
  spawned.Subscribe(lifetime_, [this](const Battle::EnemySpawnResult<Kind>& result) {
    Kind& unit = *result.Unit;
    const auto show = [this, &unit](const TemplatePtr& source) {
      // The unit may have left the field while its template was loading. Its removal has then
      // already been reported, so a view listed now would stay behind.
      if (unit.IsDespawned()) return;
      auto& view = Place(*source, unit).template Require<ViewType>();
      view.SetUnitData(unit);
      enemyList_.Add(&view);
      // A tree may remove its figure before the model leaves the field; the list lets go of it then.
      view.GetLifetime().OnEnd(lifetime_.Guard([this, &view] { enemyList_.Remove(&view); }));
    };
    // A boss is found by its resource id alone, the other kinds by attack type and movement type
    // as well.
    Start(lifetime_, std::same_as<ViewType, EnemyBoss>
                         ? loader_.LoadBossPrefabAsync(unit.ResourceId(), show)
                         : loader_.LoadEnemyUnitPrefabAsync(unit.AttackActionType(), unit.MoveType(), unit.ResourceId(), show));
  });
}

EnemySpawner::EnemySpawner(App::Sound::ISoundPlayer& sounds, const Battle::ISpawnedUnitList& units,
                           const Domain::InGame::UseCase::IEnemySpawner& spawner, Service::IUnitResourceLoader& loader,
                           Service::IInGameObjectTemplateInstantiater& instantiater)
    : loader_(loader), instantiater_(instantiater) {
  ShowEach<EnemyMelee>(spawner.OnSpawnedMelee());
  ShowEach<EnemyAir>(spawner.OnSpawnedAir());
  ShowEach<EnemyShooter>(spawner.OnSpawnedShooter());
  ShowEach<EnemyBoss>(spawner.OnSpawnedBoss());
  spawner.OnFortSpawned().Subscribe(lifetime_, [this](Battle::IEnemyFort* fort) { Show(*fort); });

  units.GetEnemyList().ObserveRemove().Subscribe(lifetime_, [this](const CollectionEvent<Battle::IEnemyUnit*>& removed) {
    RemoveViewOf(removed.value, enemyList_, &EnemyUnitBase::Unit);
  });
  units.GetFortList().ObserveRemove().Subscribe(lifetime_, [this, &sounds](const CollectionEvent<Battle::IEnemyFort*>& removed) {
    // The sound depends on a listed view: a fort that falls while its template is still loading
    // goes silently.
    if (RemoveViewOf(removed.value, fortList_, &Fort::Model)) sounds.PlaySe(App::Sound::Se::EnemyFortFallen);
  });
}

void EnemySpawner::Show(Battle::IEnemyFort& fort) {
  Start(lifetime_, loader_.LoadFortUnitPrefabAsync(fort.ResourceId(), [this, &fort](const TemplatePtr& source) {
    if (fort.IsDespawned()) return;
    auto& view = Place(*source, fort).Require<Fort>();
    view.SetFort(fort);
    fortList_.Add(&view);
  }));
}

// Reads the position after the load, so a unit that has moved meanwhile appears where it is now.
Engine::SceneObject& EnemySpawner::Place(const Engine::Template& source, const Battle::IHavePosition& model) const {
  Engine::SceneObject& object = instantiater_.InstantiatePrefab(source, nullptr, model.Position().Value().ToVector3());
  object.SetActive(true);
  return object;
}

}  // namespace Vorlan::Presentation::InGame::View
