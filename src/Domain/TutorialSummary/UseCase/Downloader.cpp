#include "Domain/TutorialSummary/UseCase/Downloader.h"

#include <set>

#include "Core/Format.h"
#include "Core/FrameLoop.h"
#include "Domain/InGame/Model/Value/DataSizeUnit.h"

namespace Vorlan::Domain::TutorialSummary::UseCase {

void NextScene::Do() {
  // The tap and the download might both lead on.
  if (std::exchange(hasLeft_, true)) return;
  connecting_.OnShowConnectingScene();
  // A player who comes back to this stop with everything downloaded leaves it while it is still being loaded: the way home
  // waits for that load to end, which would otherwise refuse it and leave the player behind the loading screen.
  if (!scenes_.IsLoading()) return scenes_.LoadScene(App::Scene::Home);
  loop_.OnUpdate().First([this] { return !scenes_.IsLoading(); }).Subscribe(waiting_, [this] {
    scenes_.LoadScene(App::Scene::Home);
  });
}

void Downloader::Initialize() {
  prompt_.taps.OnTapped().First().Subscribe(scene_, [this] { nextScene_.Do(); });
  prompt_.renderer.Hide();
  events_.OnLoadedCatalog().First().Subscribe(catalog_, [this](const App::AssetDownloader::ResourceLocations& locations) {
    catalog_.Clear();
    OnCatalog(locations);
  });
  events_.OnFailedCatalog().First().Subscribe(catalog_, [this] {
    catalog_.Clear();
    nextScene_.Do();
  });
  downloader_.LoadContentCatalog(user_.AssetbundleVersion());
}

void Downloader::Dispose() {
  scene_.Clear();
  catalog_.Clear();
}

void Downloader::OnCatalog(const App::AssetDownloader::ResourceLocations& locations) {
  std::set<decltype(locations.front().DependencyHashCode())> seen;
  for (const auto& location : locations) {
    if (seen.insert(location.DependencyHashCode()).second && downloader_.GetLocationSize(location) > 0) {
      locations_.push_back(location);
    }
  }
  events_.OnCompletedGetSize().First().Subscribe(scene_, [this](std::int64_t bytes) { Confirm(bytes); });
  downloader_.GetDownloadSize(locations_);
}

void Downloader::Confirm(std::int64_t bytes) {
  if (bytes <= 0) return nextScene_.Do();
  const float megaBytes = InGame::Model::DataSizeUnit::CreateBytes(static_cast<float>(bytes)).MegaBytes();
  const auto message = std::make_shared<Common::Model::CloseMessageParameters>(
      "ダウンロード確認", Format("ダウンロードサイズ: {0}MB\nダウンロードを開始します", megaBytes), "ダウンロード", false,
      Common::Model::CloseMessageParameters::StandardFontSize, false);
  message->OnClosed().First().Subscribe(scene_, [this] { Download(); });
  messages_.Render(message);
}

void Downloader::Download() {
  events_.OnDownloadedAllFiles().First().Subscribe(scene_, [this] {
    user_.SaveVersion();
    nextScene_.Do();
  });
  // A file that fails leaves the version unsaved, so that the title fetches the rest at the next start.
  events_.OnFailedDownload().First().Subscribe(scene_, [this] { nextScene_.Do(); });
  downloader_.DownloadSeparateAsync(locations_);
}

}  // namespace Vorlan::Domain::TutorialSummary::UseCase
