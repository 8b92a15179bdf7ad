/*
 * Loads the map prefab named by the quest, makes it in the scene, and copies its routes and places
 * into the shared model lists before the map initializes itself.
 */
#include "Installation/Installer/InGameSetup/MapLoader.h"

#include "Core/Log.h"
#include "Presentation/InGame/View/Map/Map.h"

namespace Vorlan::Installation::Installer {

using Presentation::InGame::View::Map;

Routine MapLoader::Invoke() {
  const std::string path = fmt::format("Prefabs/Map/{}", handOver_.Quest->MapResourceProperty());
  Map* map = nullptr;
  co_await loader_.LoadPrefabAsync(
      path, [&](const Engine::TemplatePtr& source) { map = instantiater_.InstantiatePrefabForComponent<Map>(*source); });
  // `map` is still null when the load brought no template or no `Map` was made from it.
  if (!map) Fail("There is no map at \"{}\".", path);

  std::vector<Domain::InGame::Model::UnitDirections> routes;
  for (const auto* route : map->DirectionsList()) routes.push_back(route->ToModel());
  routes_.Set(std::move(routes));
  for (const auto* position : map->GetAllyPositions()) places_.push_back(position->GetModel());
  co_await map->InitializeAsync({mapEffectCamera_});
}

}  // namespace Vorlan::Installation::Installer
