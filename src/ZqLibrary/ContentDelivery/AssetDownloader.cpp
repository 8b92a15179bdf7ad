/*
 * Puts the content system's operations behind calls that take a callback, and mostly return a
 * status for showing progress. Most go through Track, which logs a failure before the caller hears
 * of the end. Catalogues take a longer path: a stored copy is used if there is one, otherwise the
 * file is downloaded beside it, checked and moved into place, and only then does its locator
 * replace the one in use. Callbacks are registered under `lifetime_`, and an empty callback is
 * allowed throughout.
 */
#include "ZqLibrary/ContentDelivery/AssetDownloader.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Device/Application.h"
#include "Engine/Net/Http.h"
#include "Engine/Storage/Files.h"
#include "ZqLibrary/ContentDelivery/CustomAssetBundleProvider.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

using namespace Engine;

namespace {

void LogFailure(const OperationHandle& handle) {
  if (const auto error = AssetDownloader::GetDownloadError(handle)) Log::Error("{}", error->Message());
}

}  // namespace

AssetDownloader::AssetDownloader(ContentSystem& content, const FrameLoop& loop, const Application& app, IHttpClient& http)
    : content_(content), loop_(loop), app_(app), http_(http) {}

// `type_identity_t` keeps the callback out of deduction: Result comes from the operation alone, so
// a lambda can be passed and converts to OnFinish.
template <class Result>
DownloadStatus AssetDownloader::Track(const Operation<Result>& operation, std::type_identity_t<OnFinish<Result>> onFinish) {
  // The lambda keeps its own copy of the operation, as the failure is read from it at the end.
  operation.Then(lifetime_, [operation, onFinish = std::move(onFinish)](const Result& result) {
    LogFailure(operation);
    if (onFinish) onFinish(result);
  });
  return DownloadStatus(operation);
}

DownloadStatus AssetDownloader::InitializeAsync(OnFinish<CatalogPtr> onFinish) {
  return Track(content_.Initialize(), std::move(onFinish));
}

DownloadStatus AssetDownloader::CheckForCatalogUpdates(OnFinish<std::vector<std::string>> onFinish) {
  return Track(content_.CheckForCatalogUpdates(), std::move(onFinish));
}

DownloadStatus AssetDownloader::UpdateCatalogs(OnFinish<std::vector<CatalogPtr>> onFinish) {
  const auto update = content_.UpdateCatalogs();
  return Track(update, [this, update, onFinish = std::move(onFinish)](const std::vector<CatalogPtr>& catalogs) {
    // The cache is cleaned only after a successful update, and before the caller's callback, so
    // that a failed update leaves the bundles of the present catalogue alone.
    if (!update.IsFailed()) content_.CleanBundleCache();
    if (onFinish) onFinish(catalogs);
  });
}

void AssetDownloader::LoadContentCatalog(const std::string& url, const std::string& saveFolder, OnFinish<CatalogPtr> onFinish,
                                         std::function<void()> onFailed, bool force) {
  // Everything is captured by value, since `url` and `saveFolder` are references that may be gone
  // before the download ends.
  Start(catalogLoad_.Renew(), [=, this]() -> Routine {
    CatalogPtr loaded;
    try {
      loaded = co_await FetchCatalog(url, saveFolder, force);
    } catch (const std::exception& error) {
      // An exception leaves `loaded` null, so it ends in `onFailed` like a download that gave
      // nothing.
      Log::Error("Failed to download: {}", error.what());
    }
    if (!loaded) {
      if (onFailed) onFailed();
      co_return;
    }
    // Reached only with a new catalogue in hand: after a failure the old locator stays in use.
    // Removing it first keeps this downloader to one locator at a time.
    if (locator_) content_.RemoveLocator(*locator_);
    content_.AddLocator(locator_ = loaded);
    if (onFinish) onFinish(loaded);
  });
}

// The strings are taken by value because the coroutine goes on using them after it suspends.
Task<CatalogPtr> AssetDownloader::FetchCatalog(std::string url, std::string saveFolder, bool force) {
  // Checked before the name becomes part of a path, so that the catalogue lands inside the data
  // folder.
  if (!Files::IsPlainName(saveFolder)) Fail("\"{}\" is no folder name.", saveFolder);
  const auto file = app_.DataFolder() / saveFolder / StoredFileName(url, ".json");
  // Without `force`, a stored file is used with no request at all, even if the server has a newer
  // one.
  if (!force && Files::Exists(file)) {
    const CatalogPtr stored = co_await ReadCatalog(file, url);
    // This attempt still ends with null; there is no fallback to the download within the same
    // call.
    if (!stored) Files::Delete(file);  // The next attempt downloads it.
    co_return stored;
  }

  // The download replaces the stored copy only once it has proved to be a catalogue.
  const std::filesystem::path candidate = file.string() + ".new";
  Lifetime tidy;
  // Runs on every way out, including an exception. After a successful move nothing is left under
  // this name. `candidate` is declared before `tidy` and so still exists when this runs.
  tidy.OnEnd([&candidate] { Files::Delete(candidate); });
  const HttpResponse response = co_await Request(http_, {.url = url, .saveTo = candidate});
  if (!response.IsSuccess()) {
    Log::Warning("Cannot download {}: {}", url, response.error);
    co_return nullptr;
  }
  const CatalogPtr downloaded = co_await ReadCatalog(candidate, url);
  // Same folder, so this is a plain rename, and it replaces an existing file. A candidate that
  // cannot be read leaves the stored copy as it was.
  if (downloaded) std::filesystem::rename(candidate, file);
  co_return downloaded;
}

Task<CatalogPtr> AssetDownloader::ReadCatalog(std::filesystem::path file, std::string url) {
  const auto load = content_.LoadCatalog(file, url);
  co_await Next(load.OnCompleted());
  LogFailure(load);
  co_return load.Result();
}

void AssetDownloader::GetDownloadSize(std::string label, OnFinish<std::int64_t> onFinish) {
  Measure([this, label = std::move(label)] { return content_.GetDownloadSize(label); }, std::move(onFinish));
}

void AssetDownloader::GetDownloadSize(Locations locations, OnFinish<std::int64_t> onFinish) {
  Measure([this, locations = std::move(locations)] { return content_.GetDownloadSize(locations); }, std::move(onFinish));
}

// Runs the measurement later from the frame loop, so `onFinish` is not called inside the request.
// It receives -1 on failure, which keeps that apart from 0, nothing to download.
void AssetDownloader::Measure(std::function<std::int64_t()> size, OnFinish<std::int64_t> onFinish) {
  loop_.After(1).Subscribe(lifetime_, [size = std::move(size), onFinish = std::move(onFinish)] {
    std::int64_t bytes = -1;
    try {
      bytes = size();
    } catch (const std::exception& error) {
      Log::Error("Failed to get download size: {}", error.what());
    }
    // Outside the `try`, so an exception from the callback is not reported as a failed
    // measurement.
    if (onFinish) onFinish(bytes);
  });
}

DownloadStatus AssetDownloader::LoadResourceLocationsAsync(std::string label, OnFinish<Locations> onFinish) {
  return Track(content_.LoadResourceLocations(std::move(label)), std::move(onFinish));
}

DownloadStatus AssetDownloader::DownloadDependenciesAsync(std::string label, OnFinish<bool> onFinish) {
  return Track(content_.DownloadDependencies(std::move(label)), std::move(onFinish));
}

DownloadStatus AssetDownloader::DownloadDependenciesAsync(Locations locations, OnFinish<bool> onFinish) {
  return Track(content_.DownloadDependencies(std::move(locations)), std::move(onFinish));
}

// Cleans first and clears when that has ended, whatever its result. The returned status follows
// the cleaning alone; whether the cache was cleared is known only from `onComplete`.
DownloadStatus AssetDownloader::ClearCacheAsync(OnFinish<bool> onComplete) {
  const auto clean = content_.CleanBundleCache();
  clean.Then(lifetime_, [this, onComplete = std::move(onComplete)](bool) {
    const bool isCleared = content_.ClearBundleCache();
    if (!isCleared) Log::Error("Failed to clear cache");
    if (onComplete) onComplete(isCleared);
  });
  return DownloadStatus(clean);
}

void AssetDownloader::AddWebRequestURL(std::string suffix) {
  // Applied to the whole address: with the suffix "?v=2", "a/b.json" becomes "a/b.json?v=2".
  content_.SetRequestOverride([suffix = std::move(suffix)](const std::string& url) { return url + suffix; });
}

void AssetDownloader::ReplaceWebRequestURL(std::string find, std::string replacement) {
  content_.SetRequestOverride([=](const std::string& url) { return Text::Replace(url, find, replacement); });
}

Operation<std::vector<OperationHandle>> AssetDownloader::CreateGroupedHandle(std::vector<OperationHandle> handles) {
  return content_.Group(std::move(handles));
}

// Empty for an operation that has not failed, which includes one still running, so an empty result
// does not mean success.
std::optional<Error> AssetDownloader::GetDownloadError(const OperationHandle& handle) {
  return handle.IsFailed() ? std::optional(Error(handle.Exception())) : std::nullopt;
}

}  // namespace Vorlan::ZqLibrary::ContentDelivery
