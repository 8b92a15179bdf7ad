#pragma once

#include "App/AssetDownloader/IAssetDownloader.h"
#include "Core/Routine.h"
#include "Domain/Common/UseCase/CommonModals.h"

namespace Vorlan::Domain::Title::UseCase {

/// Finds out which content the device lacks, asks the player, and downloads it.
class ContentDownload {
 public:
  /// `NothingToDo` also stands for a catalogue that cannot be had: content then loads as it is needed. `NotStored` is a download
  /// that the device's disk refused, as a full or read-only one does.
  enum class Outcome { NothingToDo, Downloaded, Refused, Failed, NotStored };

  ContentDownload(App::AssetDownloader::IAssetDownloader& downloader,
                  const App::AssetDownloader::IAssetDownloaderObservable& events,
                  Common::UseCase::IConfirmMessageRenderable& questions)
      : downloader_(downloader), events_(events), questions_(questions) {}

  Task<Outcome> Do(int contentVersion);

 private:
  using Locations = App::AssetDownloader::ResourceLocations;

  Task<Locations> LoadCatalog(int contentVersion);
  /// One location for each set of bundles that still needs bytes.
  [[nodiscard]] Locations KeepMissing(const Locations& locations) const;
  Task<std::int64_t> GetDownloadSize(Locations locations);
  Task<bool> Confirm(std::int64_t bytes);
  Task<Outcome> DownloadDependencies(Locations locations);

  App::AssetDownloader::IAssetDownloader& downloader_;
  const App::AssetDownloader::IAssetDownloaderObservable& events_;
  Common::UseCase::IConfirmMessageRenderable& questions_;
};

}  // namespace Vorlan::Domain::Title::UseCase
