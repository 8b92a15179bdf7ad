#include "ZqLibrary/ContentDelivery/CustomAssetBundleProvider.h"

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Storage/Files.h"
#include "ZqLibrary/ContentDelivery/ContentBuild.h"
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
  const std::string name = file.filename().string();
  // A stored bundle that a damaged disk spoilt, though its size is right, is fetched again, once.
  for (bool isStored = ComputeSize(location) == 0;; isStored = false) {
    if (!isStored) {
      checked_.erase(name);
      const HttpResponse response =
          co_await Request(http_, {.url = location.Url, .saveTo = file, .expectedSize = location.Size, .onProgress = onProgress});
      if (!response.IsSuccess()) throw RemoteProviderException("Cannot download " + location.Url, response.error);
    }
    std::string problem;
    try {
      auto resource = std::make_shared<CustomAssetBundleResource>(file, password_);
      problem = co_await Check(file);
      if (problem.empty()) co_return resource;
    } catch (const std::exception& error) {
      problem = error.what();
    }
    Files::Delete(file);
    if (!isStored) Fail("Cannot open {}: {}", name, problem);
    Log::Warning("The stored {} is damaged ({}) and is fetched again", name, problem);
  }
}

Task<std::string> CustomAssetBundleProvider::Check(std::filesystem::path file) {
  std::string name = file.filename().string();
  const auto named = NamedContentHash(name);
  if (!named || checked_.contains(name)) co_return "";
  struct Outcome {
    bool done = false;
    std::string problem;
  };
  const auto outcome = std::make_shared<Outcome>();
  const auto check = [outcome, file, name, password = password_, hash = std::string(*named)] {
    try {
      SeekableAesStream plain(std::make_unique<FileStream>(file), password, BundleCipher::SaltOf(name));
      std::string bytes(static_cast<std::size_t>(plain.Length()), '\0');
      if (plain.Read(bytes) != bytes.size() || ContentHash(bytes, password) != hash)
        outcome->problem = "its content does not match its name";
    } catch (const std::exception& error) {
      outcome->problem = error.what();
    }
  };
  // Reading, deciphering and hashing a large bundle, such as the music's, would hold up a frame for tens of milliseconds; a
  // small one takes less than a worker's answer, which comes in a later frame.
  std::error_code unreadable;
  if (std::filesystem::file_size(file, unreadable) > MostCheckedInFrame) {
    FrameLoop::Current().RunInBackground(checks_, check, [outcome] { outcome->done = true; });
    co_await WaitUntil([outcome] { return outcome->done; });
  } else {
    check();
  }
  if (outcome->problem.empty()) checked_.insert(std::move(name));
  co_return outcome->problem;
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
