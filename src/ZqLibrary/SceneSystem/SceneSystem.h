#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ZqLibrary/SceneSystem/Scene.h"

namespace Vorlan::Engine {
class Picture;
class Stage;
}  // namespace Vorlan::Engine

namespace Vorlan::ZqLibrary::SceneSystem {

/// Loads engine scenes by name. Each routine ends when the scene is there.
class ISceneManager {
 public:
  virtual ~ISceneManager() = default;
  virtual Routine LoadSceneAsync(std::string sceneName) = 0;
  virtual Routine AddSceneAsync(std::string sceneName) = 0;
};

/// Loads through the engine alone, onto `stage`.
class DefaultSceneManager final : public ISceneManager {
 public:
  explicit DefaultSceneManager(Engine::Stage& stage) : stage_(stage) {}

  Routine LoadSceneAsync(std::string sceneName) override;
  Routine AddSceneAsync(std::string sceneName) override;

 private:
  Engine::Stage& stage_;
};

/// The curtain over a scene change.
class ISceneTransitionSystem {
 public:
  virtual ~ISceneTransitionSystem() = default;
  /// Ends when the screen is covered.
  virtual Routine StartTransition() = 0;
  /// Ends when it is uncovered again.
  virtual Routine FinishTransition() = 0;
};

/// A class of scene, as a value. One whose constructor takes the stage is handed the one that it is loaded on.
struct SceneType {
  std::type_index id;
  std::unique_ptr<IScene> (*create)(Engine::Stage& stage);

  template <std::derived_from<IScene> T>
  static SceneType Of() {
    return {typeid(T), [](Engine::Stage& stage) -> std::unique_ptr<IScene> {
              if constexpr (std::constructible_from<T, Engine::Stage&>) {
                return std::make_unique<T>(stage);
              } else {
                return std::make_unique<T>();
              }
            }};
  }
};

/// Keeps one current scene and runs the steps of a change in their order. A request during a change is logged and lost.
///
/// A hook that fails is logged and the change goes on. When the load itself fails the old scene stays current, and the change
/// still completes, so that the curtain opens and whoever waits for it is released.
///
/// Once the new scene is there, the change goes on while the pictures that it lacked are being made aside, those that the
/// window's frames lacked as they drew it and those of the views that it readied: the curtain stays shut, and whatever covers
/// the scene until the change completes, such as a loading screen, stays, so that neither uncovers a screen that waits for them.
/// What is being made for anything else, such as a view that the scene before readied, does not hold it. For `MostPictureWait`
/// seconds at most, so that a picture that never comes cannot hold the change.
///
/// Pictures that the scene that goes had made aside for a later screen, such as the splash for the title, are waited for before
/// the new scene is loaded, behind the curtain and for `MostPictureWait` seconds at most too, so that a screen that looks for
/// them as it starts finds them made.
///
/// Meanwhile, and still behind the curtain, what the scenes that went leave is let go over a few frames, each with a few
/// milliseconds of it: their templates, `ObjectsLetGoAFrame` of their objects a frame, and then the heap's free pages, given
/// back on a worker.
class SceneSystem final : public ISceneNotices, public Subscriber {
 public:
  static constexpr float MostPictureWait = 0.5F;
  static constexpr int ObjectsLetGoAFrame = 800;

  /// Changes the scenes of `stage`, on its frame loop. Without a `sceneManager` it uses the default one.
  explicit SceneSystem(Engine::Stage& stage, ISceneManager* sceneManager = nullptr);
  ~SceneSystem() override { Dispose(); }

  void SetTransitionSystem(ISceneTransitionSystem* transitionSystem) { curtain_ = transitionSystem; }

  void LoadScene(SceneType type, std::any parameter = {});
  void AddScene(SceneType type, std::any parameter = {});
  template <class T>
  void LoadScene(std::any parameter = {}) {
    LoadScene(SceneType::Of<T>(), std::move(parameter));
  }
  template <class T>
  void AddScene(std::any parameter = {}) {
    AddScene(SceneType::Of<T>(), std::move(parameter));
  }

  [[nodiscard]] bool IsLoading() const { return isLoading_; }
  /// None until the first load has completed.
  [[nodiscard]] IScene* CurrentScene() const { return currentScene_; }
  [[nodiscard]] std::string SceneName() const { return currentScene_ ? currentScene_->GetSceneName() : ""; }

  [[nodiscard]] Stream<TransitionScene> OnStarted() const override { return started_; }
  [[nodiscard]] Stream<TransitionScene> OnBeforeLoadScene() const override { return beforeLoad_; }
  [[nodiscard]] Stream<TransitionScene> OnMidpointLoadScene() const override { return midpoint_; }
  [[nodiscard]] Stream<TransitionScene> OnAfterLoadScene() const override { return afterLoad_; }
  [[nodiscard]] Stream<TransitionScene> OnCompleted() const override { return completed_; }

 private:
  IScene& GetOrCreate(SceneType type);
  Routine Change(IScene& scene, std::any parameter, bool isAdditive);
  Routine MoveCurtain(Routine (ISceneTransitionSystem::*move)());
  /// Waits, from the next frame, for the pictures that the new scene lacked, for `MostPictureWait` seconds at most.
  Routine AwaitPictures(std::vector<std::weak_ptr<const Engine::Picture>>& lacked);
  /// Waits for the pictures that the scene that goes had made for a later screen, behind the curtain, before the new scene is
  /// loaded: the screen that they were made for finds them there as it starts.
  Routine AwaitPicturesMadeForIt();
  /// Runs a job that lets memory go on a worker, and waits for it.
  Routine OnAWorker(std::function<void()> job);
  Routine AddAndMerge(std::string sceneName);

  Engine::Stage& stage_;
  DefaultSceneManager defaultManager_;
  ISceneManager& sceneManager_;
  ISceneTransitionSystem* curtain_ = nullptr;
  IScene* currentScene_ = nullptr;
  std::map<std::type_index, std::unique_ptr<IScene>> cachedScenes_;
  bool isLoading_ = false;
  Subject<TransitionScene> started_;
  Subject<TransitionScene> beforeLoad_;
  Subject<TransitionScene> midpoint_;
  Subject<TransitionScene> afterLoad_;
  Subject<TransitionScene> completed_;
};

}  // namespace Vorlan::ZqLibrary::SceneSystem
