/*
 * Ties one sign to the streams of server requests, master data and content downloads; the
 * constructors only subscribe, and everything after that runs from events. Requests put the sign
 * up as a master download, while content puts it up with a background that depends on the scene
 * noted last. The subscriptions are held by each displayer's `lifetime_` and keep the sign by
 * reference, so the sign must outlive them.
 */
#include "Domain/Api/UseCase/ConnectingDisplayers.h"

#include "App/AssetDownloader/IAssetDownloader.h"
#include "Config/Global.h"
#include "Domain/Load/UseCase/ConnectingScene.h"

namespace Vorlan::Domain::Api::UseCase {

using namespace App::AssetDownloader;

ConnectingDisplayer::ConnectingDisplayer(const Model::IAPIConnectorObservable& requests, const Model::IAPIErrorObservable& errors,
                                         IConnectingRenderable& sign, const Master::Model::IMasterRepositoryObservable& master) {
  requests.OnStarted().Subscribe(lifetime_, [&sign] { sign.Show(true, false); });
  Merge(requests.OnCompleted().AsEvent(), errors.OnCleared(), errors.OnPauseCanceled()).Subscribe(lifetime_, [&sign] {
    sign.Hide();
  });
  master.OnUpdateDonloadProgress().Subscribe(lifetime_, [&sign](const Master::Model::DownloadProgress& load) {
    sign.UpdateDownloadProgress(load.LoadCount, load.LoadMax, Load::UseCase::ProgressOf(load.LoadCount, load.LoadMax));
  });
}

AssetDownloadDisplayer::AssetDownloadDisplayer(const IAssetDownloaderObservable& downloads,
                                               const App::SceneManager::ISceneSystemObservable& scenes,
                                               IConnectingRenderable& sign, const FrameLoop& loop) {
  Merge(downloads.OnDownloadedAllFiles(), downloads.OnFailedDownload().AsEvent()).Subscribe(lifetime_, [&sign] { sign.Hide(); });
  downloads.OnDownloadedFiles().Subscribe(
      lifetime_, [&sign](const DownloadCount& files) { sign.UpdateDownloadCount(files.Count(), files.Total()); });
  // The status is copied into the lambdas below, as they run in later frames, when the reference
  // given here may have gone.
  downloads.OnCreatedDownloadStatus().Subscribe(lifetime_, [this, &sign, &loop](const DownloadStatus& status) {
    sign.Show(false, isTutorialSummaryScene_);
    // Polled once a frame. The first frame that finds the status done ends the polling and passes
    // no further value on.
    loop.OnUpdate().TakeWhile([status] { return !status.IsDone(); }).Subscribe(lifetime_, [&sign, status] {
      sign.UpdateDownloadProgress(status.GetPercent());
    });
  });
  // The flag is read only when a download begins, so a scene that starts during one leaves the
  // sign's background as it is.
  scenes.OnStarted().Subscribe(lifetime_, [this](const App::SceneManager::TransitionScene& change) {
    isTutorialSummaryScene_ = App::SceneManager::Enters(change, {App::Scene::TutorialSummary});
  });
}

AssetDownloadInitializer::AssetDownloadInitializer(IAssetDownloader& downloader, const Config::Global& config) {
  downloader.Initialize(config.AssetDefaultUrl(), config.AssetVersionUrlFormat());
}

}  // namespace Vorlan::Domain::Api::UseCase
