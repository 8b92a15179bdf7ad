/*
 * Serves bundles from a folder on disk and downloads those that are absent or have the wrong size.
 * `Provide` decides between the stored copy and a download, then `Open` deciphers the file on a
 * worker thread and reports a problem as text instead of throwing it. `checked_` remembers which
 * names have passed the hash check; the worker never touches it, and whatever replaces or deletes
 * a file also removes its name there.
 */
#include "ZqLibrary/ContentDelivery/CustomAssetBundleProvider.h"

#include "Core/FrameLoop.h"
#include "Core/Log.h"
#include "Engine/Storage/Files.h"
#include "ZqLibrary/ContentDelivery/ContentBuild.h"
#include "ZqLibrary/ContentDelivery/SeekableAesStream.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

using namespace Engine;

std::string StoredFileName(std::string_view url, std::string_view extension) {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is the name.
  // A query is not cut off: "x.bundle?v=1" fails on its extension.
  const std::string_view name = url.substr(url.rfind('/') + 1);
  if (!Files::IsPlainName(name) || !name.ends_with(extension)) Fail("\"{}\" names no {} file.", url, extension);
  return std::string(name);
}

// The salt comes from the file's own name, so a bundle that is renamed on disk can no longer be
// deciphered.
CustomAssetBundleResource::CustomAssetBundleResource(const std::filesystem::path& file, std::string_view password)
    : bundle_(std::make_unique<SeekableAesStream>(std::make_unique<FileStream>(file), password,
                                                  BundleCipher::SaltOf(file.filename().native()))) {}

Task<std::shared_ptr<IBundleResource>> CustomAssetBundleProvider::Provide(BundleLocation location,
                                                                          std::function<void(std::int64_t)> onProgress,
                                                                          OnOpen onOpen) {
  const std::filesystem::path file = SavePath(location);
  const std::string name = file.filename().string();
  // A stored bundle that a damaged disk spoilt, though its size is right, is fetched again, once.
  for (bool isStored = ComputeSize(location) == 0;; isStored = false) {
    if (!isStored) {
      // New bytes are about to replace the file, so an earlier check no longer counts.
      checked_.erase(name);
      const HttpResponse response =
          co_await Request(http_, {.url = location.Url, .saveTo = file, .expectedSize = location.Size, .onProgress = onProgress});
      if (!response.IsSuccess()) throw RemoteProviderException("Cannot download " + location.Url, response.error);
    }
    Opening opening = co_await Open(file, onOpen);
    if (opening.problem.empty()) co_return std::move(opening.resource);
    // Deleted before failing as well, or the next call would find a file of the right size and
    // take it for a good one.
    Files::Delete(file);
    if (!isStored) Fail("Cannot open {}: {}", name, opening.problem);
    Log::Warning("The stored {} is damaged ({}) and is fetched again", name, opening.problem);
  }
}

// A name without a hash is opened without the content check.
Task<CustomAssetBundleProvider::Opening> CustomAssetBundleProvider::Open(std::filesystem::path file, OnOpen onOpen) {
  std::string name = file.filename().string();
  const auto named = NamedContentHash(name);
  const bool isToCheck = named && !checked_.contains(name);
  struct Outcome {
    bool done = false;
    Opening opening;
  };
  // Shared with the worker's closure, so that the worker can still write its outcome if this
  // coroutine has ended before it.
  const auto outcome = std::make_shared<Outcome>();
  // The index is read, and the content deciphered and hashed, from the disk: a frame would wait for it, tens of milliseconds
  // for a large bundle, such as the music's, or for a small one that the system no longer keeps in its cache.
  const auto open = [outcome, file, name, password = password_, hash = isToCheck ? std::string(*named) : std::string(),
                     onOpen = std::move(onOpen)] {
    Opening& opening = outcome->opening;
    try {
      opening.resource = std::make_shared<CustomAssetBundleResource>(file, password);
      if (!hash.empty()) {
        // Reads through a second stream, which leaves the position of the resource's own stream
        // alone. A short read counts as a mismatch.
        SeekableAesStream plain(std::make_unique<FileStream>(file), password, BundleCipher::SaltOf(name));
        std::string bytes(static_cast<std::size_t>(plain.Length()), '\0');
        if (plain.Read(bytes) != bytes.size() || ContentHash(bytes, password) != hash)
          opening.problem = "its content does not match its name";
      }
      // Runs within the `try`, so an exception from `onOpen` becomes the problem too, and
      // `Provide` then treats the file as damaged.
      if (opening.problem.empty() && onOpen) onOpen(opening.resource);
    } catch (const std::exception& error) {
      opening.problem = error.what();
    }
  };
  loop_.RunInBackground(checks_, open, [outcome] { outcome->done = true; });
  while (!outcome->done) co_await Next(loop_.After());
  if (outcome->opening.problem.empty() && isToCheck) checked_.insert(std::move(name));
  co_return std::move(outcome->opening);
}

void CustomAssetBundleProvider::Release(const BundleLocation& location, IBundleResource* resource) {
  if (!resource) {
    Log::Warning("Releasing null asset bundle from location {}.  This is an indication that the bundle failed to load.",
                 location.Url);
  } else if (auto* own = dynamic_cast<CustomAssetBundleResource*>(resource)) {
    // Closes the bundle even while others still share the resource; `GetAssetBundle` gives null
    // from then on.
    own->Unload();
  }
}

std::int64_t CustomAssetBundleProvider::ComputeSize(const BundleLocation& location) const {
  std::error_code missing;
  // A missing file yields the largest unsigned value, which `cmp_equal` never finds equal to a
  // signed size, not even to -1. Sizes are all or nothing: with 4999 of 5000 bytes stored, the
  // result is 5000.
  return std::cmp_equal(std::filesystem::file_size(folder_ / location.FileName(), missing), location.Size) ? 0 : location.Size;
}

bool CustomAssetBundleProvider::DeleteStored(const std::function<bool(const std::string&)>& isKept) {
  bool isDeleted = true;
  for (const std::filesystem::path& file : Files::List(folder_)) {
    const std::string name = file.filename().string();
    std::error_code missing;
    const bool isBundle = name.ends_with(".bundle") && Files::IsPlainName(name) &&
                          std::filesystem::is_regular_file(std::filesystem::symlink_status(file, missing));
    if (!isBundle || isKept(name)) continue;
    try {
      Files::Delete(file);
      checked_.erase(name);
    } catch (const Failure& failure) {
      // One file that cannot be deleted does not stop the rest; it only turns the result to false.
      Log::Warning("{}", failure.what());
      isDeleted = false;
    }
  }
  return isDeleted;
}

std::filesystem::path CustomAssetBundleProvider::SavePath(const BundleLocation& location) const {
  return folder_ / StoredFileName(location.Url, ".bundle");
}

}  // namespace Vorlan::ZqLibrary::ContentDelivery
