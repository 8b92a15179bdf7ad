#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "Core/FrameLoop.h"
#include "Core/Lifetime.h"
#include "Engine/Content/Bundle.h"
#include "Engine/Content/BundleProvider.h"
#include "Engine/Net/Http.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

/// A stored bundle, open through the deciphering stream.
class CustomAssetBundleResource final : public Engine::IBundleResource {
 public:
  /// Fails when the file is no bundle under this pass phrase.
  CustomAssetBundleResource(const std::filesystem::path& file, std::string_view password);

  [[nodiscard]] Engine::Bundle* GetAssetBundle() override { return bundle_ ? &*bundle_ : nullptr; }
  void Unload() { bundle_.reset(); }

 private:
  std::optional<Engine::Bundle> bundle_;
};

/// Fetches each bundle once into a folder and keeps it there, enciphered, for later runs until it is deleted. Only a whole bundle
/// that opens stays on disk. The first time in a run that a bundle opens, its content is checked against the hash in its name.
class CustomAssetBundleProvider final : public Engine::IBundleProvider {
 public:
  /// Bundles are opened aside from `loop`, which waits for them.
  CustomAssetBundleProvider(FrameLoop& loop, Engine::IHttpClient& http, std::filesystem::path folder, std::string password)
      : loop_(loop), http_(http), folder_(std::move(folder)), password_(std::move(password)) {}

  Task<std::shared_ptr<Engine::IBundleResource>> Provide(Engine::BundleLocation location,
                                                         std::function<void(std::int64_t)> onProgress, OnOpen onOpen) override;
  void Release(const Engine::BundleLocation& location, Engine::IBundleResource* resource) override;
  [[nodiscard]] std::int64_t ComputeSize(const Engine::BundleLocation& location) const override;
  /// Touches no other file of the folder, which holds the preferences and the master tables too.
  bool DeleteStored(const std::function<bool(const std::string& fileName)>& isKept) override;

 private:
  [[nodiscard]] std::filesystem::path SavePath(const Engine::BundleLocation& location) const;
  /// A stored bundle opened, or what is wrong with it.
  struct Opening {
    std::shared_ptr<CustomAssetBundleResource> resource;
    std::string problem;
  };
  /// Opens a stored bundle on a worker thread, and the first time in a run checks its content against the hash in its name;
  /// then gives it to `onOpen` there.
  Task<Opening> Open(std::filesystem::path file, OnOpen onOpen);

  FrameLoop& loop_;
  Engine::IHttpClient& http_;
  std::filesystem::path folder_;
  std::string password_;
  /// The bundles found intact in this run.
  std::set<std::string, std::less<>> checked_;
  Lifetime checks_;
};

/// The file-name part of a URL, to store its body under. Fails unless it is one plain name with this extension, which keeps it
/// in its folder and off the preferences and the master cache.
std::string StoredFileName(std::string_view url, std::string_view extension);

}  // namespace Vorlan::ZqLibrary::ContentDelivery
