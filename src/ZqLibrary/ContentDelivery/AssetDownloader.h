#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Core/FrameLoop.h"
#include "Engine/Content/ContentSystem.h"
#include "ZqLibrary/ContentDelivery/DownloadStatus.h"
#include "ZqLibrary/ContentDelivery/Error.h"

namespace Vorlan::Engine {
class Application;
class IHttpClient;
}  // namespace Vorlan::Engine

namespace Vorlan::ZqLibrary::ContentDelivery {

/// Turns the content system's operations into callbacks, logs their failures as classified errors, and keeps the one downloaded
/// catalogue. A callback may be empty, runs after a failure too, with an empty result, and never runs after the downloader's end.
class AssetDownloader {
 public:
  using Locations = std::vector<Engine::ResourceLocation>;
  template <class Result>
  using OnFinish = std::function<void(const Result&)>;

  /// Stores catalogues under the data folder of `app`, downloads them with `http`, and measures sizes a frame of `loop` later.
  AssetDownloader(Engine::ContentSystem& content, const FrameLoop& loop, const Engine::Application& app,
                  Engine::IHttpClient& http);

  DownloadStatus InitializeAsync(OnFinish<Engine::CatalogPtr> onFinish);
  /// Gives the ids of the catalogues that have an update.
  DownloadStatus CheckForCatalogUpdates(OnFinish<std::vector<std::string>> onFinish);
  DownloadStatus UpdateCatalogs(OnFinish<std::vector<Engine::CatalogPtr>> onFinish);

  /// Loads the copy that is stored in `saveFolder`, or downloads it when there is none or `force` is set, and puts it in the
  /// place of the catalogue loaded before. On failure that one and the stored copy stay. A new call abandons a running one.
  void LoadContentCatalog(const std::string& url, const std::string& saveFolder, OnFinish<Engine::CatalogPtr> onFinish,
                          std::function<void()> onFailed, bool force);

  /// Gives the bytes still to download, or -1, in the next frame.
  void GetDownloadSize(std::string label, OnFinish<std::int64_t> onFinish);
  void GetDownloadSize(Locations locations, OnFinish<std::int64_t> onFinish);
  DownloadStatus LoadResourceLocationsAsync(std::string label, OnFinish<Locations> onFinish);
  /// Gives whether the download succeeded.
  DownloadStatus DownloadDependenciesAsync(std::string label, OnFinish<bool> onFinish);
  DownloadStatus DownloadDependenciesAsync(Locations locations, OnFinish<bool> onFinish);

  /// Closes the open bundles and deletes the stored ones, so that they are downloaded again; gives whether all were closed and
  /// deleted. The stored catalogues stay.
  DownloadStatus ClearCacheAsync(OnFinish<bool> onComplete);

  /// Each replaces the content system's one request override.
  void AddWebRequestURL(std::string suffix);
  void ReplaceWebRequestURL(std::string find, std::string replacement);

  Engine::Operation<std::vector<Engine::OperationHandle>> CreateGroupedHandle(std::vector<Engine::OperationHandle> handles);

  /// None unless the operation has failed.
  static std::optional<Error> GetDownloadError(const Engine::OperationHandle& handle);

 private:
  template <class Result>
  DownloadStatus Track(const Engine::Operation<Result>& operation, std::type_identity_t<OnFinish<Result>> onFinish);
  Task<Engine::CatalogPtr> FetchCatalog(std::string url, std::string saveFolder, bool force);
  Task<Engine::CatalogPtr> ReadCatalog(std::filesystem::path file, std::string url);
  void Measure(std::function<std::int64_t()> size, OnFinish<std::int64_t> onFinish);

  Engine::ContentSystem& content_;
  const FrameLoop& loop_;
  const Engine::Application& app_;
  Engine::IHttpClient& http_;
  Engine::CatalogPtr locator_;
  Lifetime catalogLoad_;
  Lifetime lifetime_;
};

}  // namespace Vorlan::ZqLibrary::ContentDelivery
