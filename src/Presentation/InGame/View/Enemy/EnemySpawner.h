#pragma once

#include "Core/Reactive/ReactiveCollection.h"
#include "Domain/InGame/UseCase/Spawn/EnemySpawner.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/UnitResourceLoader.h"
#include "Presentation/InGame/View/Enemy/EnemyUnitBase.h"
#include "Presentation/InGame/View/Enemy/Fort.h"

namespace Vorlan::Presentation::InGame::View {

/// Gives every enemy and fort that enters the field a view. A view is listed from its binding until its model leaves or the view
/// is destroyed, whichever comes first.
class EnemySpawner final : public Subscriber {
 public:
  EnemySpawner(App::Sound::ISoundPlayer& sounds, const Battle::ISpawnedUnitList& units,
               const Domain::InGame::UseCase::IEnemySpawner& spawner, Service::IUnitResourceLoader& loader,
               Service::IInGameObjectTemplateInstantiater& instantiater);

  [[nodiscard]] const ReactiveCollection<EnemyUnitBase*>& GetEnemyList() const { return enemyList_; }
  [[nodiscard]] const ReactiveCollection<Fort*>& GetFortList() const { return fortList_; }

 private:
  template <class ViewType, class Kind>
  void ShowEach(Stream<Battle::EnemySpawnResult<Kind>> spawned);
  void Show(Battle::IEnemyFort& fort);
  Engine::SceneObject& Place(const Engine::Template& source, const Battle::IHavePosition& model) const;

  Service::IUnitResourceLoader& loader_;
  Service::IInGameObjectTemplateInstantiater& instantiater_;
  ReactiveCollection<EnemyUnitBase*> enemyList_;
  ReactiveCollection<Fort*> fortList_;
};
using IEnemySpawnedUnitViewList = const EnemySpawner;

}  // namespace Vorlan::Presentation::InGame::View
