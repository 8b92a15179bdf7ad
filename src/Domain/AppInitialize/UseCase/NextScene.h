#pragma once

#include "App/SceneManager/ISceneSystem.h"

namespace Vorlan::Domain::AppInitialize::UseCase {

/// Leaves the boot scene for the splash, one frame after it has started.
class NextScene final : public Subscriber {
 public:
  explicit NextScene(App::SceneManager::ISceneSystem& scenes) {
    Frames::After(1).Subscribe(lifetime_, [&scenes] { scenes.LoadScene(App::Scene::Splash); });
  }
};

}  // namespace Vorlan::Domain::AppInitialize::UseCase
