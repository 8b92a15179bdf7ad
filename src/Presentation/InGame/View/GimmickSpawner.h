#pragma once

#include "Domain/InGame/UseCase/Spawn/GimmickSpawner.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/StageResourceLoaders.h"

namespace Vorlan::Presentation::InGame::View {

/// Shows the stage's gimmicks below its own object, for the rest of the battle.
class GimmickSpawner final : public Engine::Component {
 public:
  void Construct(const Domain::InGame::UseCase::IGimmickSpawner& gimmicks, Service::IGimmickResourceLoader& loader,
                 Service::IInGameObjectTemplateInstantiater& instantiater);
};

}  // namespace Vorlan::Presentation::InGame::View
