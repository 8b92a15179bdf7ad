/*
 * Content is served from a local folder: files are packed into it, then the catalogue there is
 * read and mounted beside a provider for the same folder. Packing and providing must use the same
 * bundle password, and both take it from the sample settings.
 */
#include "Support/Samples/Content.h"

#include "Config/Settings.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Device/Application.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Storage/Files.h"
#include "Support/Samples/SampleSettings.h"
#include "ZqLibrary/ContentDelivery/ContentBuild.h"
#include "ZqLibrary/ContentDelivery/CustomAssetBundleProvider.h"

namespace Vorlan::Testing {

using namespace Engine;
using namespace ZqLibrary::ContentDelivery;

// The provider finds every bundle stored already, and so sends no request.
void MountPackedContent(const std::filesystem::path& folder) {
  // The folder must be packed for this application version: for 1.0.0, say, only
  // catalog_1.0.0.json is looked for.
  const std::string json = Files::Read(folder / fmt::format("catalog_{}.json", Application::Version())).value();
  ContentSystem& content = ContentSystem::Current();
  content.SetProvider(std::make_unique<CustomAssetBundleProvider>(FrameLoop::Current(), HttpClient::Current(), folder,
                                                                  Testing::SampleSettings().BundlePassword));
  content.AddLocator(std::make_shared<const Catalog>("Mounted", "/", json));
}

void MountContent(const FileSet& files) {
  const std::filesystem::path& folder = Application::Current().DataFolder();
  // Everything is written before mounting, which reads the catalogue back from the folder at once.
  for (const auto& [name, bytes] : BuildContent(files, Testing::SampleSettings().BundlePassword))
    Files::Write(folder / name, bytes);
  MountPackedContent(folder);
}

}  // namespace Vorlan::Testing
