#include "ZqLibrary/ContentDelivery/AssetManagers.h"

#include "Core/Log.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

std::optional<DownloadStatus> ObjectTemplateManager::GetAsync(Engine::ContentSystem& content, Lifetime& lifetime,
                                                              const std::string& path, int category,
                                                              std::function<void(const ObjectTemplateAsset&)> onFinish,
                                                              std::function<void(const std::string&)> onFailed) {
  return ObjectTemplateLoader::GetAsync(content, lifetime, path, category, [=](const ObjectTemplateAsset& asset) {
    if (asset) {
      if (onFinish) onFinish(asset);
      return;
    }
    Log::Error("prefab load end prefab null error : {}", path);
    if (onFailed) onFailed(path);
  });
}

std::optional<DownloadStatus> AnimationClipManager::GetAsync(Engine::ContentSystem& content, Lifetime& lifetime,
                                                             const std::string& path,
                                                             std::function<void(const AnimationClipPtr&)> onFinish,
                                                             int category) {
  return AnimationClipLoader::GetAsync(content, lifetime, path, category, [=](const AnimationClipPtr& clip) {
    if (!clip)
      Log::Error("animationClip load end animationClip null error : {}", path);
    else if (onFinish)
      onFinish(clip);
  });
}

}  // namespace Vorlan::ZqLibrary::ContentDelivery
