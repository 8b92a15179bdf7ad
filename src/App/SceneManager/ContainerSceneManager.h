#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "App/SceneManager/HandOver.h"
#include "Engine/Scene/Stage.h"
#include "ZqLibrary/SceneSystem/SceneSystem.h"

namespace Vorlan::App::SceneManager {

/// Loads each engine scene with a container of its own. In order: the hand-over, the scene's installers, the injection of its
/// components, their waking, the container's start. The scenes are those of `stage`, and it waits on the stage's frame loop.
class ContainerSceneManager final : public IContainerSceneManager,
                                    public ZqLibrary::SceneSystem::ISceneManager,
                                    public IDisposable {
 public:
  ContainerSceneManager(Container& project, Engine::Stage& stage) : project_(project), stage_(stage) {}

  [[nodiscard]] Stream<Container*> OnCompleted() const override { return created_.First(); }
  void SetSceneLoader(Container& parent) override { nextParent_ = parent.shared_from_this(); }

  Routine LoadSceneAsync(std::string sceneName) override;
  Routine AddSceneAsync(std::string sceneName) override;
  /// Loads at once and outside the scene system, as the game does with its first scene.
  void Load(std::string_view sceneName, Engine::LoadMode mode = Engine::LoadMode::Single);

  void Dispose() override { nextParent_.reset(); }

  /// Sees each scene as it loads, before its installers run, and may add objects to it, knowing which scene this game loaded
  /// first. Set once, while the program starts, by what a development build adds to the game's scenes without their templates
  /// naming it.
  using Extension = std::function<void(Engine::Scene& scene, std::string_view firstScene)>;
  static void SetExtension(Extension extension);

 private:
  Container& project_;
  Engine::Stage& stage_;
  std::shared_ptr<Container> nextParent_;
  std::string firstScene_;
  Subject<Container*> created_;
};

}  // namespace Vorlan::App::SceneManager
