#pragma once

#include "App/AssetDownloader/IAssetDownloader.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Core/Container.h"
#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Load/UseCase/ConnectingScene.h"
#include "Domain/User/Model/IUser.h"

namespace Vorlan::Domain::TutorialSummary::UseCase {

/// Leaves the stop after the introductory battle for the home screen, behind the loading screen.
class NextScene {
 public:
  NextScene(App::SceneManager::ISceneSystem& scenes, Load::UseCase::IConnectingSceneObserver& connecting, const FrameLoop& loop)
      : scenes_(scenes), connecting_(connecting), loop_(loop) {}

  void Do();

 private:
  App::SceneManager::ISceneSystem& scenes_;
  Load::UseCase::IConnectingSceneObserver& connecting_;
  const FrameLoop& loop_;
  bool hasLeft_ = false;
  Lifetime waiting_;
};
using INextScene = NextScene;

/// Tells of a tap on the prompt to go on.
class ITapToNextObservable {
 public:
  virtual ~ITapToNextObservable() = default;
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;
};

class ITapToNextRenderable {
 public:
  virtual ~ITapToNextRenderable() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IDownloader {
 public:
  virtual ~IDownloader() = default;
};

/// While the new player rests after the first battle, fetches the content that the game needs: after one question on its size,
/// and then goes home. The content version counts as downloaded only once every file has come.
class Downloader final : public IDownloader, public IInitializable, public IDisposable {
 public:
  struct Prompt {
    ITapToNextRenderable& renderer;
    const ITapToNextObservable& taps;
  };

  Downloader(const Prompt& prompt, INextScene& nextScene, App::AssetDownloader::IAssetDownloader& downloader,
             const App::AssetDownloader::IAssetDownloaderObservable& events, Common::UseCase::ICloseMessageRenderable& messages,
             User::Model::IUser& user)
      : prompt_(prompt), nextScene_(nextScene), downloader_(downloader), events_(events), messages_(messages), user_(user) {}

  void Initialize() override;
  void Dispose() override;

 private:
  void OnCatalog(const App::AssetDownloader::ResourceLocations& locations);
  void Confirm(std::int64_t bytes);
  void Download();

  Prompt prompt_;
  INextScene& nextScene_;
  App::AssetDownloader::IAssetDownloader& downloader_;
  const App::AssetDownloader::IAssetDownloaderObservable& events_;
  Common::UseCase::ICloseMessageRenderable& messages_;
  User::Model::IUser& user_;
  App::AssetDownloader::ResourceLocations locations_;
  Lifetime scene_;
  Lifetime catalog_;
};

}  // namespace Vorlan::Domain::TutorialSummary::UseCase
