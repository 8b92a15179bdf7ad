#include "App/SceneManager/Scenes.h"

#include "App/Scenario/AbstractScenarioScene.h"
#include "Core/FrameLoop.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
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
    if (story && story->IsFirstPageSet()) break;
    if (!story || FrameLoop::Current().UnscaledTime() >= until) co_return;
    co_await NextFrame();
  }
  // The frames behind the curtain draw the page, which begins its pictures; the change waits for them to be made, rather than
  // open the curtain on frames that keep the last one on the screen for them. It asks after the page's own pictures alone, as
  // it stands in each frame, so that what is being made for anything else holds it no longer.
  const double madeUntil = FrameLoop::Current().UnscaledTime() + MostFirstPicturesWait;
  for (;;) {
    co_await NextFrame();
    auto* story = Engine::Stage::Current().FindComponent<Scenario::AbstractScenarioScene>();
    if (!story || !Engine::PrefetchSubtree(story->Object()) || FrameLoop::Current().UnscaledTime() >= madeUntil) co_return;
  }
}

}  // namespace Vorlan::App::SceneManager
