#pragma once

#include "Domain/InGame/Model/Placement/AllyPlace.h"
#include "Domain/InGame/Model/Route/UnitDirections.h"
#include "Domain/SceneDTO/ToInGameDTO.h"
#include "Engine/Graphics/Camera.h"
#include "Installation/Installer/InGameSetup/ISetup.h"
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"
#include "Presentation/InGame/Service/ResourceLoader.h"

namespace Vorlan::Installation::Installer {

/// Puts the quest's map into the scene, fits the cameras to it, and gives the model its routes and placement points. It fails
/// when there is no such map.
class MapLoader final : public ISetup {
 public:
  MapLoader(Presentation::InGame::Service::IResourceLoader& loader,
            Presentation::InGame::Service::IInGameObjectTemplateInstantiater& instantiater,
            const Domain::SceneDTO::ToInGameDTO& handOver, Domain::InGame::Model::UnitDirectionsList& routes,
            Domain::InGame::Model::AllyPlaceList& places, Engine::Camera* mapEffectCamera)
      : loader_(loader),
        instantiater_(instantiater),
        handOver_(handOver),
        routes_(routes),
        places_(places),
        mapEffectCamera_(mapEffectCamera) {}

  Routine Invoke() override;

 private:
  Presentation::InGame::Service::IResourceLoader& loader_;
  Presentation::InGame::Service::IInGameObjectTemplateInstantiater& instantiater_;
  const Domain::SceneDTO::ToInGameDTO& handOver_;
  Domain::InGame::Model::UnitDirectionsList& routes_;
  Domain::InGame::Model::AllyPlaceList& places_;
  Engine::Camera* mapEffectCamera_;
};

}  // namespace Vorlan::Installation::Installer
