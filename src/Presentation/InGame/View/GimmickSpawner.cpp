/*
 * Starts one loading routine for each gimmick effect in an announced batch, and places what was
 * loaded under this object.
 */
#include "Presentation/InGame/View/GimmickSpawner.h"

namespace Vorlan::Presentation::InGame::View {

VORLAN_COMPONENT(GimmickSpawner);

void GimmickSpawner::Construct(const Domain::InGame::UseCase::IGimmickSpawner& gimmicks, Service::IGimmickResourceLoader& loader,
                               Service::IInGameObjectTemplateInstantiater& instantiater) {
  // The subscription keeps a copy of this callback, but the loader and instantiater are held by
  // reference and must outlive it.
  const auto show = [this, &instantiater](const Engine::TemplatePtr& source) {
    instantiater.InstantiatePrefab(*source, &Object(), Vector3());
  };
  gimmicks.OnSpawnedGimmickVfx().Subscribe(lifetime_, [this, &loader, show](const std::vector<Battle::GimmickVfx>& effects) {
    for (const Battle::GimmickVfx& effect : effects) StartRoutine(loader.LoadGimmickPrefabAsync(effect.Name, show));
  });
}

}  // namespace Vorlan::Presentation::InGame::View
