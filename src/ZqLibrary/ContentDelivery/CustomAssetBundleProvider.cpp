#include "ZqLibrary/ContentDelivery/CustomAssetBundleProvider.h"

#include "Core/Log.h"
#include "Engine/Storage/Files.h"
#include "ZqLibrary/ContentDelivery/SeekableAesStream.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

using namespace Engine;

std::string StoredFileName(std::string_view url, std::string_view extension) {
  const std::string_view name = url.substr(url.rfind('/') + 1);
  if (!Files::IsPlainName(name) || !name.ends_with(extension)) Fail("\"{}\" names no {} file.", url, extension);
  return std::string(name);
}

CustomAssetBundleResource::CustomAssetBundleResource(const std::filesystem::path& file, std::string_view password)
    : bundle_(std::make_unique<SeekableAesStream>(std::make_unique<FileStream>(file), password,
                                                  BundleCipher::SaltOf(file.filename().native()))) {}

Task<std::shared_ptr<IBundleResource>> CustomAssetBundleProvider::Provide(BundleLocation location,
                                                                          std::function<void(std::int64_t)> onProgress) {
  const std::filesystem::path file = SavePath(location);
  if (ComputeSize(location) > 0) {
    const HttpResponse response =
        co_await Request(http_, {.url = location.Url, .saveTo = file, .expectedSize = location.Size, .onProgress = onProgress});
    if (!response.IsSuccess()) throw RemoteProviderException("Cannot download " + location.Url, response.error);
  }
  try {
    co_return std::make_shared<CustomAssetBundleResource>(file, password_);
  } catch (const std::exception& error) {
    Files::Delete(file);
    Fail("Cannot open {}: {}", file.filename().string(), error.what());
  }
}

void CustomAssetBundleProvider::Release(const BundleLocation& location, IBundleResource* resource) {
  if (!resource) {
    Log::Warning("Releasing null asset bundle from location {}.  This is an indication that the bundle failed to load.",
                 location.Url);
  } else if (auto* own = dynamic_cast<CustomAssetBundleResource*>(resource)) {
    own->Unload();
  }
}

std::int64_t CustomAssetBundleProvider::ComputeSize(const BundleLocation& location) const {
  std::error_code missing;
  return std::cmp_equal(std::filesystem::file_size(folder_ / location.FileName(), missing), location.Size) ? 0 : location.Size;
}

std::filesystem::path CustomAssetBundleProvider::SavePath(const BundleLocation& location) const {
  return folder_ / StoredFileName(location.Url, ".bundle");
}

}  // namespace Vorlan::ZqLibrary::ContentDelivery
