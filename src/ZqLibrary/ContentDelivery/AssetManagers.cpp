/*
 * Connects components and screens to the shared asset loaders. A component's content system is
 * reached through the device of its stage, and template and clip loads pass through a wrapper that
 * separates a real asset from a null one. A null result is logged with its path and never reaches
 * `onFinish`.
 */
#include "ZqLibrary/ContentDelivery/AssetManagers.h"

#include "Core/Log.h"
#include "Engine/Device/Platform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

Engine::ContentSystem& ContentOf(const Engine::Component& component) {
  Engine::Platform* device = component.GetStage().Device();
  if (!device) Fail("{} is on a stage without a device, which has no content.", component.Object().Name());
  return device->Content();
}

std::optional<DownloadStatus> ObjectTemplateManager::GetAsync(Engine::ContentSystem& content, Lifetime& lifetime,
                                                              const std::string& path, int category,
                                                              std::function<void(const ObjectTemplateAsset&)> onFinish,
                                                              std::function<void(const std::string&)> onFailed) {
  // The path and both callbacks are captured by copy, because the load may end long after the
  // caller's arguments are gone.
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
  // A caller learns of a missing clip only from the returned status, since `onFinish` stays silent
  // then.
  return AnimationClipLoader::GetAsync(content, lifetime, path, category, [=](const AnimationClipPtr& clip) {
    if (!clip)
      Log::Error("animationClip load end animationClip null error : {}", path);
    else if (onFinish)
      onFinish(clip);
  });
}

}  // namespace Vorlan::ZqLibrary::ContentDelivery
