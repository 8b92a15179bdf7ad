/*
 * Makes an object from a template in the active scene, handing it this instantiater's container.
 */
#include "Presentation/InGame/Service/InGameObjectTemplateInstantiater.h"

#include "App/Scene.h"
#include "Core/Log.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Presentation::InGame::Service {

Engine::SceneObject& InGameObjectTemplateInstantiater::InstantiatePrefab(const Engine::Template& source,
                                                                         Engine::SceneObject* parent,
                                                                         std::optional<Vector3> position) const {
  const std::string& scene = stage_.ActiveScene().Name();
  // Only warns, and the object is made all the same. With a parent given, the scene's name is not
  // checked.
  if (!parent && scene != EnumName(App::Scene::InGame) && scene != EnumName(App::Scene::InGameSetup)) {
    Log::Warning("InGame以外のシーンで生成しようとしています. current scene = {}", scene);
  }
  // The active scene is passed even when there is a parent.
  return source.Instantiate({.parent = parent, .scene = &stage_.ActiveScene(), .position = position, .container = &container_});
}

}  // namespace Vorlan::Presentation::InGame::Service
