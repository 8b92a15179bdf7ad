#pragma once

#include <deque>

#include "App/AssetDownloader/IAssetDownloader.h"
#include "ZqLibrary/ContentDelivery/AssetDownloader.h"

namespace Vorlan::Config {
class Global;
}

namespace Vorlan::Engine {
class Application;
class HttpClient;
}  // namespace Vorlan::Engine

namespace Vorlan::App::AssetDownloader {

/// Knows where each content version lives, loads its catalogue and downloads what is missing. One for the whole app.
class AssetDownloader final : public IAssetDownloader, public IAssetDownloaderObservable, public IDisposable {
 public:
  static constexpr std::string_view TitleDownloadLabel = "Title";

  /// Sets the content system's provider, which keeps the bundles under the data folder of `app`, enciphered with the bundle
  /// password of `config`.
  AssetDownloader(Engine::ContentSystem& content, FrameLoop& loop, Engine::Application& app, Engine::HttpClient& http,
                  const Config::Global& config);

  [[nodiscard]] int LoadedVersion() const override { return loadedVersion_; }
  void Initialize(const std::string& baseUrl, const std::string& urlFormat) override;
  void LoadContentCatalog(int version) override;
  void GetDownloadSize(const std::string& label) override;
  void GetDownloadSize(const ResourceLocations& locations) override;
  DownloadStatus DownloadDependenciesAsync(const std::string& label) override;
  DownloadStatus DownloadDependenciesAsync(const ResourceLocations& locations) override;
  void DownloadSeparateAsync(const ResourceLocations& locations) override;
  void ClearCache(Lifetime& lifetime, std::function<void(bool)> onComplete) override;
  [[nodiscard]] std::int64_t GetLocationSize(const ResourceLocation& location) const override;

  [[nodiscard]] Stream<ResourceLocations> OnLoadedCatalog() const override { return loadedCatalog_; }
  [[nodiscard]] Stream<> OnFailedCatalog() const override { return failedCatalog_; }
  [[nodiscard]] Stream<> OnLoadedFiles() const override { return loadedFiles_; }
  [[nodiscard]] Stream<DownloadCount> OnDownloadedFiles() const override { return downloadedFiles_; }
  [[nodiscard]] Stream<> OnDownloadedAllFiles() const override { return downloadedAllFiles_; }
  [[nodiscard]] Stream<ErrorCode> OnFailedDownload() const override { return failedDownload_; }
  [[nodiscard]] Stream<std::int64_t> OnCompletedGetSize() const override { return completedGetSize_; }
  [[nodiscard]] Stream<DownloadStatus> OnCreatedDownloadStatus() const override { return createdDownloadStatus_; }

  DownloadStatus LoadResourceLocationsAsync(const std::string& label);
  [[nodiscard]] std::string GetAssetBundleUrl(int version) const;
  /// Lets the screen sleep as the system's setting says.
  void ResetSleep();
  /// Logs every key of a catalogue with its locations.
  static void TestLog(const Engine::Catalog& locator);

  void Dispose() override;

 private:
  void OnCatalogLoaded(int version);
  void DownloadNext();
  /// Starts a download through `start`, which is given what to call at its end, and announces it. `onEnd` is told whether it
  /// succeeded, and its status.
  using OnEnd = std::function<void(bool, const DownloadStatus&)>;
  DownloadStatus Download(const std::function<DownloadStatus(std::function<void(bool)>)>& start, OnEnd onEnd);
  void EndDownload(bool succeeded, const DownloadStatus& status);
  DownloadStatus Announce(DownloadStatus status);
  /// Those of every content version but the kept one, whether loaded or not; false when one could not be deleted.
  bool DeleteStoredCatalogs(std::string_view keptVersion = {});

  Engine::ContentSystem& content_;
  Engine::Application& app_;
  Subject<ResourceLocations> loadedCatalog_;
  Subject<> failedCatalog_;
  Subject<> loadedFiles_;
  Subject<DownloadCount> downloadedFiles_;
  Subject<> downloadedAllFiles_;
  Subject<ErrorCode> failedDownload_;
  Subject<std::int64_t> completedGetSize_;
  Subject<DownloadStatus> createdDownloadStatus_;
  ZqLibrary::ContentDelivery::AssetDownloader downloader_;
  int loadedVersion_ = 0;
  std::string baseUrl_;
  std::string urlFormat_;
  std::deque<ResourceLocation> queue_;
  DownloadCount count_;
  Lifetime separateDownload_;
};

}  // namespace Vorlan::App::AssetDownloader
