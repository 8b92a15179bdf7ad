#pragma once

#include "App/SceneManager/ISceneSystem.h"
#include "Domain/Api/Model/Error.h"
#include "Domain/Master/Model/Master.h"

namespace Vorlan::App::AssetDownloader {
class IAssetDownloader;
class IAssetDownloaderObservable;
}  // namespace Vorlan::App::AssetDownloader

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::Domain::Api::UseCase {

/// The sign that the game waits for the server or a download. There is one, and it counts no nesting. Progress goes from 0 to 1.
class IConnectingRenderable {
 public:
  virtual ~IConnectingRenderable() = default;
  virtual void Show(bool isMasterDownload, bool isBgTransparent) = 0;
  virtual void Hide() = 0;
  virtual void UpdateDownloadProgress(int count, int max, float progress) = 0;
  virtual void UpdateDownloadCount(int count, int max) = 0;
  virtual void UpdateDownloadProgress(float progress) = 0;
};

/// Shows the sign during each request, with the progress of the master data. It stays up under an error's modal.
class ConnectingDisplayer final : public Subscriber {
 public:
  ConnectingDisplayer(const Model::IAPIConnectorObservable& requests, const Model::IAPIErrorObservable& errors,
                      IConnectingRenderable& sign, const Master::Model::IMasterRepositoryObservable& master);
};

/// Shows the sign during the download of content.
class AssetDownloadDisplayer final : public Subscriber {
 public:
  AssetDownloadDisplayer(const App::AssetDownloader::IAssetDownloaderObservable& downloads,
                         const App::SceneManager::ISceneSystemObservable& scenes, IConnectingRenderable& sign,
                         const FrameLoop& loop);

 private:
  bool isTutorialSummaryScene_ = false;
};

/// Tells the downloader where the content lies. It is made when the project container starts.
class AssetDownloadInitializer {
 public:
  AssetDownloadInitializer(App::AssetDownloader::IAssetDownloader& downloader, const Config::Global& config);
};

}  // namespace Vorlan::Domain::Api::UseCase
