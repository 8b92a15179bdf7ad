/*
 * Takes the app's content from a version number to files on the device. `Initialize` must come
 * first, since it sets the addresses from which later catalogue loads are built.
 * `LoadContentCatalog` then fetches a version's catalogue; on success, leftovers of other versions
 * are deleted and the locations to download are published. Downloads run through `Download`, which
 * publishes a status at the start and calls back at the end, and their outcomes go out on the
 * subjects that `Dispose` closes.
 */
#include "App/AssetDownloader/AssetDownloader.h"

#include "Config/Global.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Device/Application.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Storage/Files.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"
#include "ZqLibrary/ContentDelivery/CustomAssetBundleProvider.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::App::AssetDownloader {

using Engine::Application;
using Engine::ContentSystem;
namespace Library = ZqLibrary::ContentDelivery;

namespace {

constexpr const char* PlatformFolder = "/Android";

// The same name serves the download address and the stored file, so `DeleteStoredCatalogs` finds
// only catalogues of the running app version.
std::string CatalogName() { return fmt::format("catalog_{}.json", Application::Version()); }

void ClearLoadedAssets() {
  Library::SpriteLoader::ClearAll();
  Library::ObjectTemplateLoader::ClearAll();
  Library::AnimationClipLoader::ClearAll();
}

}  // namespace

AssetDownloader::AssetDownloader(ContentSystem& content, FrameLoop& loop, Application& app, Engine::HttpClient& http,
                                 const Config::Global& config)
    : content_(content), app_(app), downloader_(content, loop, app, http) {
  content_.SetProvider(
      std::make_unique<Library::CustomAssetBundleProvider>(loop, http, app.DataFolder(), config.Settings().BundlePassword));
}

void AssetDownloader::Initialize(const std::string& baseUrl, const std::string& urlFormat) {
  baseUrl_ = baseUrl + PlatformFolder;
  // The "{0}" stays in the text until `GetAssetBundleUrl` fills it in: with the format "base/{0}",
  // version 12 gives "base/12/Android".
  urlFormat_ = urlFormat + PlatformFolder;
  content_.SetBaseUrl(baseUrl_);
  downloader_.InitializeAsync([this](const auto&) {
    downloader_.CheckForCatalogUpdates([this](const auto& outdated) {
      if (!outdated.empty()) downloader_.UpdateCatalogs({});
    });
  });
}

std::string AssetDownloader::GetAssetBundleUrl(int version) const {
  return Text::Replace(urlFormat_, "{0}", std::to_string(version));
}

void AssetDownloader::LoadContentCatalog(int version) {
  // Nothing is cleared or fetched for version 0, and the loaded version stays as it was.
  if (version == 0) return failedCatalog_.OnNext();
  // `loadedVersion_` changes only when a load succeeds, so the first load, and a retry after a new
  // version failed, both count as another version and empty the asset caches.
  const bool isOtherVersion = version != loadedVersion_;
  if (isOtherVersion) ClearLoadedAssets();
  downloader_.LoadContentCatalog(
      fmt::format("{}/{}", GetAssetBundleUrl(version), CatalogName()), std::to_string(version),
      [this, version](const auto&) { OnCatalogLoaded(version); }, [this] { failedCatalog_.OnNext(); }, isOtherVersion);
}

void AssetDownloader::OnCatalogLoaded(int version) {
  loadedVersion_ = version;
  downloader_.ReplaceWebRequestURL(baseUrl_, GetAssetBundleUrl(version));
  downloader_.UpdateCatalogs([this, version](const auto&) {
    // The catalogues of this version are all in place: a stored bundle that none of them lists is left from an earlier one, as
    // is the stored catalogue of another version.
    content_.DeleteUnlistedBundles();
    DeleteStoredCatalogs(std::to_string(version));
    // Asks `downloader_` directly and not through this class's method of the same name, so the
    // result goes out as the loaded catalogue, with neither `OnLoadedFiles` nor a new status
    // published.
    downloader_.LoadResourceLocationsAsync(std::string(TitleDownloadLabel),
                                           [this](const ResourceLocations& locations) { loadedCatalog_.OnNext(locations); });
  });
}

DownloadStatus AssetDownloader::LoadResourceLocationsAsync(const std::string& label) {
  return Announce(downloader_.LoadResourceLocationsAsync(label, [this](const auto&) { loadedFiles_.OnNext(); }));
}

void AssetDownloader::GetDownloadSize(const std::string& label) {
  downloader_.GetDownloadSize(label, [this](std::int64_t size) { completedGetSize_.OnNext(size); });
}

void AssetDownloader::GetDownloadSize(const ResourceLocations& locations) {
  downloader_.GetDownloadSize(locations, [this](std::int64_t size) { completedGetSize_.OnNext(size); });
}

std::int64_t AssetDownloader::GetLocationSize(const ResourceLocation& location) const {
  // Passes the one location as a range of length 1, without building a list.
  return content_.GetDownloadSize({&location, 1});
}

DownloadStatus AssetDownloader::DownloadDependenciesAsync(const std::string& label) {
  return Download([&](auto onEnd) { return downloader_.DownloadDependenciesAsync(label, std::move(onEnd)); },
                  [this](bool succeeded, const DownloadStatus& status) { EndDownload(succeeded, status); });
}

DownloadStatus AssetDownloader::DownloadDependenciesAsync(const ResourceLocations& locations) {
  return Download([&](auto onEnd) { return downloader_.DownloadDependenciesAsync(locations, std::move(onEnd)); },
                  [this](bool succeeded, const DownloadStatus& status) { EndDownload(succeeded, status); });
}

// For three locations the count goes out as 0, 1, 2 and 3 of 3, followed by the end of the whole
// download. If the second fails, the count stops at 1 of 3 and the error follows.
void AssetDownloader::DownloadSeparateAsync(const ResourceLocations& locations) {
  if (locations.empty()) return;
  // Detaches the end callback of an earlier run, which would otherwise take entries from the new
  // queue.
  separateDownload_.Clear();
  queue_.assign(locations.begin(), locations.end());
  count_ = DownloadCount(static_cast<int>(locations.size()));
  downloadedFiles_.OnNext(count_);
  app_.SetKeepAwake(true);
  DownloadNext();
}

// The queue must not be empty: `DownloadSeparateAsync` turns away an empty list, and the callback
// below looks before it goes on. Each location is a download of its own, so each announces its own
// status.
void AssetDownloader::DownloadNext() {
  const ResourceLocations next{queue_.front()};
  queue_.pop_front();
  Download([&](auto onEnd) { return downloader_.DownloadDependenciesAsync(next, separateDownload_.Guard(std::move(onEnd))); },
           [this](bool succeeded, const DownloadStatus& status) {
             if (succeeded) {
               count_.Add(1);
               downloadedFiles_.OnNext(count_);
               if (!queue_.empty()) return DownloadNext();
             }
             // Reached after the last location or the first failure. What is still queued after a
             // failure stays there until the next run replaces the queue.
             ResetSleep();
             EndDownload(succeeded, status);
           });
}

DownloadStatus AssetDownloader::Download(const std::function<DownloadStatus(std::function<void(bool)>)>& start, OnEnd onEnd) {
  // The end callback must exist before `start` returns the status that it needs, so both share
  // this slot, which the callback keeps alive after this method has returned.
  const auto status = std::make_shared<std::optional<DownloadStatus>>();
  // No download ends inside the call that starts it, so its status is there by its end.
  *status = start([status, onEnd = std::move(onEnd)](bool succeeded) { onEnd(succeeded, **status); });
  return Announce(**status);
}

void AssetDownloader::EndDownload(bool succeeded, const DownloadStatus& status) {
  if (succeeded) return downloadedAllFiles_.OnNext();
  const auto error = status.GetError();
  // A failed status that carries no error still publishes a code, so listeners learn that the
  // download ended.
  failedDownload_.OnNext(error ? error->ErrorCode() : ErrorCode::Unknown);
}

DownloadStatus AssetDownloader::Announce(DownloadStatus status) {
  // Subscribers get the status before the caller does.
  createdDownloadStatus_.OnNext(status);
  return status;
}

void AssetDownloader::ClearCache(Lifetime& lifetime, std::function<void(bool)> onComplete) {
  ClearLoadedAssets();
  // No version is kept here: the default is empty, which no folder name equals. This step is done
  // at once while the bundles are cleared asynchronously, so its result is carried into the
  // callback, and success needs both.
  const bool isDeleted = DeleteStoredCatalogs();
  downloader_.ClearCacheAsync(lifetime.Guard([isDeleted, onComplete = std::move(onComplete)](bool isCleared) {
    if (onComplete) onComplete(isCleared && isDeleted);
  }));
}

bool AssetDownloader::DeleteStoredCatalogs(std::string_view keptVersion) {
  // Each content version keeps its catalogue in a folder named by the version; the next load of one downloads it again.
  const std::filesystem::path data = app_.DataFolder();
  bool isDeleted = true;
  std::error_code error;
  // With the error code, a folder that cannot be opened does not throw: the loop has no entries
  // and the result is true.
  for (const auto& entry : std::filesystem::directory_iterator(data, error)) {
    const std::string name = entry.path().filename().string();
    const bool isVersion = !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
    // With folders "7", "12" and "tmp" and version 12 kept, only "7" gets past this line. A
    // symbolic link is skipped even if it leads to a folder, since `symlink_status` does not
    // follow it.
    if (!isVersion || name == keptVersion || !std::filesystem::is_directory(entry.symlink_status(error))) continue;
    try {
      Engine::Files::Delete(data / name / CatalogName());
    } catch (const Failure& failure) {
      // One failure does not stop the remaining deletions; it only turns the result false.
      Log::Warning("{}", failure.what());
      isDeleted = false;
    }
  }
  return isDeleted;
}

void AssetDownloader::ResetSleep() { app_.SetKeepAwake(false); }

void AssetDownloader::TestLog(const Engine::Catalog& locator) {
  for (const std::string& key : locator.Keys()) {
    for (const ResourceLocation& location : locator.Locate(key)) {
      Log::Info("Key: {}, Location: {}, DependencyHashCode: {}, Size: {}", key, location.PrimaryKey(),
                location.DependencyHashCode(), location.Dependencies().front().Size);
    }
  }
}

void AssetDownloader::Dispose() {
  // Ended before the subjects are disposed, so that a separate download finishing later does not
  // publish on them.
  separateDownload_.End();
  ResetSleep();
  DisposeAll(loadedCatalog_, failedCatalog_, loadedFiles_, downloadedFiles_, downloadedAllFiles_, failedDownload_,
             completedGetSize_, createdDownloadStatus_);
}

}  // namespace Vorlan::App::AssetDownloader
