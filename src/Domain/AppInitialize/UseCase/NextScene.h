#pragma once

#include "App/SceneManager/ISceneSystem.h"
#include "Core/FrameLoop.h"

namespace Vorlan::Domain::AppInitialize::UseCase {

/// Leaves the boot scene for the splash, one frame after it has started.
class NextScene final : public Subscriber {
 public:
  NextScene(App::SceneManager::ISceneSystem& scenes, const FrameLoop& loop) {
    loop.After(1).Subscribe(lifetime_, [&scenes] { scenes.LoadScene(App::Scene::Splash); });
  }
};

}  // namespace Vorlan::Domain::AppInitialize::UseCase
