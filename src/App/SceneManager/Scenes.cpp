#include "App/SceneManager/Scenes.h"

#include "App/Scenario/AbstractScenarioScene.h"
#include "Core/FrameLoop.h"
#include "Engine/Scene/Stage.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::App::SceneManager {

// The new scene's components start in this frame, behind the curtain.
Routine AbstractScene::OnAfterLoadScene() { co_await NextFrame(); }

Routine AbstractScene::OnTerminate() {
  co_await NextFrame();
  ZqLibrary::ContentDelivery::SpriteLoader::Clear(ResourceCategoryID());
  ZqLibrary::ContentDelivery::ObjectTemplateLoader::Clear(ResourceCategoryID());
}

Routine InGameSetupScene::OnTerminate() { co_await NextFrame(); }

Routine ScenarioScene::OnAfterLoadScene() {
  co_await AbstractScene::OnAfterLoadScene();
  const double until = FrameLoop::Current().UnscaledTime() + MostFirstPageWait;
  for (;;) {
    const auto* story = Engine::Stage::Current().FindComponent<Scenario::AbstractScenarioScene>();
    if (!story || story->IsFirstPageSet() || FrameLoop::Current().UnscaledTime() >= until) co_return;
    co_await NextFrame();
  }
}

}  // namespace Vorlan::App::SceneManager
