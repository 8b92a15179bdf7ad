#include "App/SceneManager/Scenes.h"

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

}  // namespace Vorlan::App::SceneManager
