#pragma once

#include "Engine/Template/Template.h"
#include "ZqLibrary/ContentDelivery/AssetCache.h"

/// How screens get assets of the downloadable content, from the content system that they are handed. Every callback may be empty,
/// runs inside the call when the asset is cached, and never runs after its lifetime. The game uses the resource category 0
/// throughout.
namespace Vorlan::ZqLibrary::ContentDelivery {

/// Copies are made with its `Instantiate`.
using ObjectTemplateAsset = Engine::TemplatePtr;
using AnimationClipPtr = std::shared_ptr<const Engine::Clip>;

/// A cache whose `GetAsync` gives the asset as it was loaded, or null.
template <class Asset>
struct WholeAssetLoader : AssetCache<Asset> {
  static std::optional<DownloadStatus> GetAsync(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& path,
                                                int category, typename AssetCache<Asset>::OnFinish onFinish) {
    return AssetCache<Asset>::LoadFromContentDelivery(content, lifetime, path, category, std::move(onFinish));
  }
};

using ObjectTemplateLoader = WholeAssetLoader<Engine::Template>;
using AnimationClipLoader = WholeAssetLoader<Engine::Clip>;

struct ObjectTemplateManager {
  /// A missing template is logged, and its path goes to `onFailed`.
  static std::optional<DownloadStatus> GetAsync(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& path,
                                                int category, std::function<void(const ObjectTemplateAsset&)> onFinish,
                                                std::function<void(const std::string&)> onFailed = {});
};

struct AnimationClipManager {
  /// A missing clip is only logged.
  static std::optional<DownloadStatus> GetAsync(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& path,
                                                std::function<void(const AnimationClipPtr&)> onFinish, int category = 0);
};

struct DataAssetManager {
  /// Loads anew on every call, and gives null on failure. A record with `VORLAN_FIELDS` is read from "<path>.json".
  template <class Asset>
  static DownloadStatus GetAsync(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& path,
                                 std::function<void(const std::shared_ptr<const Asset>&)> onFinish) {
    const auto load = content.Load<Asset>(path);
    if (onFinish) load.Then(lifetime, std::move(onFinish));
    return DownloadStatus(load);
  }
};

}  // namespace Vorlan::ZqLibrary::ContentDelivery
