#include "App/SceneManager/Scenes.h"

#include "App/Scenario/AbstractScenarioScene.h"
#include "Core/FrameLoop.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Ui/Canvas.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::App::SceneManager {

Stream<> AbstractScene::AFrame() const { return stage_.Loop().After(); }

// The new scene's components start in this frame, behind the curtain.
Routine AbstractScene::OnAfterLoadScene() { co_await Next(AFrame()); }

Routine AbstractScene::OnTerminate() {
  co_await Next(AFrame());
  ZqLibrary::ContentDelivery::SpriteLoader::Clear(ResourceCategoryID());
  ZqLibrary::ContentDelivery::ObjectTemplateLoader::Clear(ResourceCategoryID());
}

Routine InGameSetupScene::OnTerminate() { co_await Next(AFrame()); }

Routine ScenarioScene::OnAfterLoadScene() {
  co_await AbstractScene::OnAfterLoadScene();
  const double until = stage_.Loop().UnscaledTime() + MostFirstPageWait;
  for (;;) {
    const auto* story = stage_.FindComponent<Scenario::AbstractScenarioScene>();
    if (story && story->IsFirstPageSet()) break;
    if (!story || stage_.Loop().UnscaledTime() >= until) co_return;
    co_await Next(AFrame());
  }
  // The frames behind the curtain draw the page, which begins its pictures; the change waits for them to be made, rather than
  // open the curtain on frames that keep the last one on the screen for them. It asks after the page's own pictures alone, as
  // it stands in each frame, so that what is being made for anything else holds it no longer.
  const double madeUntil = stage_.Loop().UnscaledTime() + MostFirstPicturesWait;
  for (;;) {
    co_await Next(AFrame());
    auto* story = stage_.FindComponent<Scenario::AbstractScenarioScene>();
    if (!story || !Engine::PrefetchSubtree(story->Object()) || stage_.Loop().UnscaledTime() >= madeUntil) co_return;
  }
}

}  // namespace Vorlan::App::SceneManager
