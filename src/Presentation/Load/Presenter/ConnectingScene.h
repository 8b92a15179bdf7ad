#pragma once

#include "App/SceneManager/ISceneSystem.h"
#include "App/TouchSystem/ITouchEnableManager.h"
#include "Core/Random.h"
#include "Domain/Load/UseCase/ConnectingScene.h"
#include "Domain/Load/UseCase/ILoadService.h"
#include "Presentation/Load/View/ConnectingScene.h"
#include "Presentation/Modal/Presenter/FrontScreen.h"

namespace Vorlan::Engine {
class ContentSystem;
}

namespace Vorlan::Presentation::Load::Presenter {

/// Takes up to `count` entries, none twice, each with a chance in proportion to its weight.
Domain::Load::Model::ConnectionModels PickByWeight(Domain::Load::Model::ConnectionModels entries, int count, IRandom& random);

/// Shows the loading screen with four of the server's banners and tips, and then the built-in ones.
class ConnectingScene final : public Domain::Load::UseCase::IConnectingSceneRenderable {
 public:
  /// The banners' pictures are looked for in `content`.
  ConnectingScene(App::Modal::IModalCanvasLayer& canvases, const Domain::Load::UseCase::ILoadService& entries, IRandom& random,
                  Engine::ContentSystem& content)
      : screen_(canvases, "Prefabs/App/Connecting/Connecting_Scene"), entries_(entries), random_(random), content_(content) {}

  void Prefetch() override;
  void Show() override;
  void Hide() override;
  void UpdateDownloadProgress(int count, int max, float progress, const std::string& message) override;
  void HideProgress() override;

 private:
  Routine BuildRotation();

  Modal::Presenter::FrontScreen<View::ConnectingScene> screen_;
  const Domain::Load::UseCase::ILoadService& entries_;
  IRandom& random_;
  Engine::ContentSystem& content_;
  Lifetime building_;
};

/// Locks the input during each scene change, and covers the slow ones with the loading screen.
class SceneLoading final : public Subscriber {
 public:
  SceneLoading(const App::SceneManager::ISceneSystemObservable& scenes, App::TouchSystem::ITouchEnableManager& touch,
               Domain::Load::UseCase::IConnectingSceneObserver& screen);
};

}  // namespace Vorlan::Presentation::Load::Presenter
