#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Core/Reactive/Stream.h"
#include "Engine/Content/Catalog.h"
#include "ZqLibrary/ContentDelivery/DownloadStatus.h"

namespace Vorlan::App::AssetDownloader {

using Engine::ResourceLocation;
using ResourceLocations = std::vector<ResourceLocation>;
using ZqLibrary::ContentDelivery::DownloadStatus;
using ZqLibrary::ContentDelivery::ErrorCode;

/// How many locations of a separate download are done.
class DownloadCount {
 public:
  explicit DownloadCount(int total = 0) : total_(total) {}

  [[nodiscard]] int Count() const { return count_; }
  [[nodiscard]] int Total() const { return total_; }
  void Add(int count) { count_ = std::min(count_ + count, total_); }

 private:
  int count_ = 0;
  int total_;
};

/// The app's entry point to downloadable content. Outcomes arrive on `IAssetDownloaderObservable`.
class IAssetDownloader {
 public:
  virtual ~IAssetDownloader() = default;

  /// The content version whose catalogue is loaded; 0 until one is.
  [[nodiscard]] virtual int LoadedVersion() const = 0;
  /// Takes the content folder of this app version, and that of a content version with "{0}" in its place.
  virtual void Initialize(const std::string& baseUrl, const std::string& urlFormat) = 0;
  /// Version 0 fails at once. Once it is loaded, the stored bundles that its catalogues do not list are deleted.
  virtual void LoadContentCatalog(int version) = 0;
  virtual void GetDownloadSize(const std::string& label) = 0;
  virtual void GetDownloadSize(const ResourceLocations& locations) = 0;
  virtual DownloadStatus DownloadDependenciesAsync(const std::string& label) = 0;
  virtual DownloadStatus DownloadDependenciesAsync(const ResourceLocations& locations) = 0;
  /// Downloads one location after the other with the screen awake, up to the first failure. An empty list does nothing.
  virtual void DownloadSeparateAsync(const ResourceLocations& locations) = 0;
  /// Empties the asset caches, closes the bundles and deletes the stored ones with the stored catalogue, so that the next start
  /// downloads them again; `onComplete` is told whether that succeeded.
  virtual void ClearCache(Lifetime& lifetime, std::function<void(bool)> onComplete) = 0;
  /// The bytes that the location still needs.
  [[nodiscard]] virtual std::int64_t GetLocationSize(const ResourceLocation& location) const = 0;
};

class IAssetDownloaderObservable {
 public:
  virtual ~IAssetDownloaderObservable() = default;

  /// With the locations to download before the game starts.
  [[nodiscard]] virtual Stream<ResourceLocations> OnLoadedCatalog() const = 0;
  [[nodiscard]] virtual Stream<> OnFailedCatalog() const = 0;
  /// A label's locations were resolved.
  [[nodiscard]] virtual Stream<> OnLoadedFiles() const = 0;
  /// When a separate download starts, and after each of its locations.
  [[nodiscard]] virtual Stream<DownloadCount> OnDownloadedFiles() const = 0;
  /// A download has brought everything.
  [[nodiscard]] virtual Stream<> OnDownloadedAllFiles() const = 0;
  /// Ends a download in place of `OnDownloadedAllFiles`, with what went wrong: something is missing, so the content version
  /// must not be saved.
  [[nodiscard]] virtual Stream<ErrorCode> OnFailedDownload() const = 0;
  /// In bytes; -1 when the query failed.
  [[nodiscard]] virtual Stream<std::int64_t> OnCompletedGetSize() const = 0;
  /// As soon as a download starts.
  [[nodiscard]] virtual Stream<DownloadStatus> OnCreatedDownloadStatus() const = 0;
};

}  // namespace Vorlan::App::AssetDownloader
