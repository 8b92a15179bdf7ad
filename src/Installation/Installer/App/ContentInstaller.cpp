/*
 * One binding serves both ports, the one that asks for downloads and the one that observes them.
 */
#include "Installation/Installer/App/ContentInstaller.h"

#include "App/AssetDownloader/AssetDownloader.h"

namespace Vorlan::Installation::Installer {

void InstallContentDownload(Container& container) {
  using namespace App::AssetDownloader;
  container.Bind<AssetDownloader, IAssetDownloader, IAssetDownloaderObservable>();
}

}  // namespace Vorlan::Installation::Installer
