/*
 * Joins the game's view of scenes to the scene system and gives that system its curtain. One
 * object serves both those who request changes and those who listen for them, and both sides go to
 * the same `system_`, so the state and the notices describe the same change. Requests name a scene
 * by its enumerator, while the notices carry the scene system's own transition record.
 */
#pragma once

#include "App/FrontCamera.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Core/Container.h"
#include "ZqLibrary/SceneSystem/SceneSystem.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

namespace Vorlan::App::SceneManager {

/// The curtain, which is the first animation below the front camera.
class SceneTransitionSystem final : public ZqLibrary::SceneSystem::ISceneTransitionSystem, public IInitializable {
 public:
  explicit SceneTransitionSystem(FrontCamera& frontCamera);

  void Initialize() override;
  Routine StartTransition() override;
  Routine FinishTransition() override;

 private:
  Engine::Handle<ZqLibrary::Utilities::IAnimationHelper> animation_;
};

/// Changes the game's scenes on the stage by their enumerators, through the scene system.
class SceneManager final : public ISceneSystem, public ISceneSystemObservable, public IDisposable {
 public:
  SceneManager(Engine::Stage& stage, ZqLibrary::SceneSystem::ISceneManager& loader,
               ZqLibrary::SceneSystem::ISceneTransitionSystem& curtain);

  [[nodiscard]] bool IsLoading() const override { return system_.IsLoading(); }
  // Without a current scene the answer is false; the pointer is tested first because the second
  // call goes through it.
  [[nodiscard]] bool IsInGame() const override { return system_.CurrentScene() && system_.CurrentScene()->IsInGame(); }
  [[nodiscard]] std::string SceneName() const override { return system_.SceneName(); }
  void LoadScene(Scene scene, std::any parameter = {}) override;
  void AddScene(Scene scene, std::any parameter = {}) override;

  [[nodiscard]] Stream<TransitionScene> OnStarted() const override { return system_.OnStarted(); }
  [[nodiscard]] Stream<TransitionScene> OnBeforeLoadScene() const override { return system_.OnBeforeLoadScene(); }
  [[nodiscard]] Stream<TransitionScene> OnMidpointLoadScene() const override { return system_.OnMidpointLoadScene(); }
  // `HandOver` stops waiting for a container at this notice, so a record meant for one load cannot
  // reach a later scene.
  [[nodiscard]] Stream<TransitionScene> OnAfterLoadScene() const override { return system_.OnAfterLoadScene(); }
  // Not to be confused with `IContainerSceneManager::OnCompleted`, which hands out a container
  // while its scene is still loading.
  [[nodiscard]] Stream<TransitionScene> OnCompleted() const override { return system_.OnCompleted(); }

  void Dispose() override { system_.Dispose(); }

 private:
  ZqLibrary::SceneSystem::SceneSystem system_;
};

}  // namespace Vorlan::App::SceneManager
