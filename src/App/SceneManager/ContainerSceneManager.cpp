/*
 * Loads engine scenes, each with a fresh child container that is announced first, then prepared by
 * the extension and the installers inside the stage's load callback, and started only after the
 * stage's load returns. The two routines wait for one event of the frame loop and then share
 * `Load`.
 */
#include "App/SceneManager/ContainerSceneManager.h"

#include "App/Context/Context.h"

namespace Vorlan::App::SceneManager {

using Engine::LoadMode;

namespace {

ContainerSceneManager::Extension& TheExtension() {
  static ContainerSceneManager::Extension extension;
  return extension;
}

}  // namespace

void ContainerSceneManager::SetExtension(Extension extension) { TheExtension() = std::move(extension); }

Routine ContainerSceneManager::LoadSceneAsync(std::string sceneName) {
  co_await Next(stage_.Loop().After());
  Load(sceneName, LoadMode::Single);
}

Routine ContainerSceneManager::AddSceneAsync(std::string sceneName) {
  co_await Next(stage_.Loop().After());
  Load(sceneName, LoadMode::Additive);
}

void ContainerSceneManager::Load(std::string_view sceneName, LoadMode mode) {
  if (firstScene_.empty()) firstScene_ = sceneName;
  // Taken even by a Single load, which ignores it, so a parent never lingers for a later scene.
  const auto parent = std::exchange(nextParent_, nullptr);
  const auto container = (parent && mode == LoadMode::Additive ? *parent : project_).CreateChild();
  bool isInstalled = false;
  stage_.Load(sceneName, mode, [&](Engine::Scene& scene) {
    created_.OnNext(container.get());
    try {
      if (const Extension& extension = TheExtension()) extension(scene, firstScene_);
      Context::Context::Prepare(scene, container);
      isInstalled = true;
    } catch (...) {
      // Components must not wake without their services.
      for (Engine::SceneObject* root : scene.Roots()) root->SetActive(false);
      throw;
    }
  });
  // The container stays unstarted when the callback threw or never ran.
  if (isInstalled) Contain([&] { container->Start(); });
}

}  // namespace Vorlan::App::SceneManager
