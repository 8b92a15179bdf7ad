/*
 * Turns scene enumerators into the scene system's descriptors and passes load and add requests on
 * to it. The curtain is two animation states of one helper below the front camera, one to enter
 * and one to exit. The constructor registers the curtain, so each change requested through this
 * object finds it in place.
 */
#include "App/SceneManager/SceneManager.h"

#include "App/SceneManager/Scenes.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::App::SceneManager {
namespace {

using ZqLibrary::SceneSystem::SceneType;

constexpr const char* EnterState = "TransitionEnter";
constexpr const char* ExitState = "TransitionExit";

SceneType DescriptorOf(Scene scene) {
  switch (scene) {
    case Scene::Title:
      return SceneType::Of<TitleScene>();
    case Scene::Home:
      return SceneType::Of<HomeScene>();
    case Scene::SelectStage:
      return SceneType::Of<SelectStageScene>();
    case Scene::InGame:
      return SceneType::Of<InGameScene>();
    case Scene::InGameSetup:
      return SceneType::Of<InGameSetupScene>();
    case Scene::Scenario:
      return SceneType::Of<ScenarioScene>();
    case Scene::Splash:
      return SceneType::Of<SplashScene>();
    case Scene::VorlanStrond:
      return SceneType::Of<VorlanStrondScene>();
    case Scene::TutorialSummary:
      return SceneType::Of<TutorialSummaryScene>();
  }
  // Each enumerator of `Scene` returns above, so this meets only values cast from outside it. A
  // new enumerator needs a case of its own, or loading it fails here.
  Fail("There is no scene {}.", scene);
}

}  // namespace

// The helper is looked up once, here, so it must already sit below the camera; the other methods
// use the handle as it is.
SceneTransitionSystem::SceneTransitionSystem(FrontCamera& frontCamera)
    : animation_(frontCamera.Object().GetComponentInChildren<ZqLibrary::Utilities::IAnimationHelper>()) {}

void SceneTransitionSystem::Initialize() { animation_->SetFirstFrame(EnterState); }

Routine SceneTransitionSystem::StartTransition() { return animation_->PlayToEnd(EnterState); }

Routine SceneTransitionSystem::FinishTransition() { return animation_->PlayToEnd(ExitState); }

SceneManager::SceneManager(Engine::Stage& stage, ZqLibrary::SceneSystem::ISceneManager& loader,
                           ZqLibrary::SceneSystem::ISceneTransitionSystem& curtain)
    : system_(stage, &loader) {
  system_.SetTransitionSystem(&curtain);
}

void SceneManager::LoadScene(Scene scene, std::any parameter) { system_.LoadScene(DescriptorOf(scene), std::move(parameter)); }

void SceneManager::AddScene(Scene scene, std::any parameter) { system_.AddScene(DescriptorOf(scene), std::move(parameter)); }

}  // namespace Vorlan::App::SceneManager
