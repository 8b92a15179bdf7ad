#pragma once

#include "App/SceneManager/ISceneSystem.h"

namespace Vorlan::Domain::Splash::UseCase {

/// Leaves the splash for the title.
class NextScene {
 public:
  explicit NextScene(App::SceneManager::ISceneSystem& scenes) : scenes_(scenes) {}

  /// The logo may reach its end while a tap's load is under way.
  void Do() {
    if (!scenes_.IsLoading()) scenes_.LoadScene(App::Scene::Title);
  }

 private:
  App::SceneManager::ISceneSystem& scenes_;
};
using INextScene = NextScene;

}  // namespace Vorlan::Domain::Splash::UseCase
