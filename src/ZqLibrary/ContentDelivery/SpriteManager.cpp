/*
 * Loads sprites out of downloaded atlases and puts them into images. A request for an image hides
 * it, renews the SpriteRequest beside it and hands a closure to SpriteLoader, which finds the
 * sprite by name once the atlas is there and calls back with it or null. The closure keeps a watch
 * on its request, so a late answer to an older one changes nothing. The existence check goes past
 * the atlases and loads its key as a single sprite.
 */
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

#include "Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

using namespace Engine;

namespace {

/// Sits beside an image that loads its sprite, and owns the latest request for it.
class SpriteRequest final : public Component {
 public:
  // Ends the previous request's watch and starts the next. The component is added at the image's
  // first request and found again at later ones.
  static Lifetime& Renew(Image& image) {
    auto* request = image.Object().GetComponent<SpriteRequest>();
    return (request ? *request : image.Object().AddComponent<SpriteRequest>()).GetLifetime().Renew();
  }
};

}  // namespace

std::optional<DownloadStatus> SpriteLoader::GetAsync(ContentSystem& content, Lifetime& lifetime, const std::string& atlasPath,
                                                     const std::string& spriteName, OnFinishLoadSprite onFinish, int category) {
  // Copies the name and callback, as the closure may run after the caller's own are gone.
  return LoadFromContentDelivery(content, lifetime, atlasPath, category, [=](const AssetPtr& sheet) {
    const SpritePtr* sprite = sheet ? sheet->Find(spriteName) : nullptr;
    if (onFinish) onFinish(sprite ? *sprite : nullptr);
  });
}

std::optional<DownloadStatus> SpriteManager::GetAsync(ContentSystem& content, Lifetime& lifetime, const std::string& atlasPath,
                                                      const std::string& spriteName, Image* image, OnFinishLoadSprite onFinish,
                                                      bool isSetNativeSize, int category) {
  if (!image || image->IsDestroyed()) {
    Log::Error("sprite load start image null error : {}", spriteName);
    return std::nullopt;
  }
  image->SetEnabled(false);
  // The request is renewed before the load starts: a cached atlas calls back inside the call and
  // must find its own request alive.
  const auto show = [=, target = Handle<Image>(image), request = SpriteRequest::Renew(*image).Watch()](const SpritePtr& sprite) {
    if (!target) return Log::Error("sprite load end image null error : {}", spriteName);
    // A newer request has hidden the image again and will show it itself.
    if (!request.IsAlive()) return;
    // Comes before the null check, or a missing sprite would leave the image hidden.
    target->SetEnabled(true);
    if (!sprite) return Log::Error("sprite load end sprite null error : {}", spriteName);
    target->SetSprite(sprite);
    if (isSetNativeSize) target->SetNativeSize();
    if (onFinish) onFinish(sprite);
  };
  return SpriteLoader::GetAsync(content, lifetime, atlasPath, spriteName, show, category);
}

std::optional<DownloadStatus> SpriteManager::GetAsync(ContentSystem& content, Lifetime& lifetime, const std::string& atlasPath,
                                                      const std::string& spriteName, int category, OnFinishLoadSprite onFinish) {
  return SpriteLoader::GetAsync(content, lifetime, atlasPath, spriteName, std::move(onFinish), category);
}

void SpriteManager::IsExists(ContentSystem& content, Lifetime& lifetime, const std::string& key,
                             std::function<void(bool)> onFinish) {
  content.Load<Sprite>(key).Then(lifetime, [onFinish = std::move(onFinish)](const SpritePtr& sprite) {
    if (onFinish) onFinish(sprite != nullptr);
  });
}

}  // namespace Vorlan::ZqLibrary::ContentDelivery
