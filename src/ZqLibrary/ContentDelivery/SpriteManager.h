#pragma once

#include "ZqLibrary/ContentDelivery/AssetCache.h"

namespace Vorlan::Engine {
class Image;
}

namespace Vorlan::ZqLibrary::ContentDelivery {

using OnFinishLoadSprite = std::function<void(const std::shared_ptr<const Engine::Sprite>&)>;

/// Caches the sprites of the downloadable content by atlas.
struct SpriteLoader : AssetCache<Engine::SpriteSheet> {
  /// Gives null when the atlas is missing or has no sprite of that name.
  static std::optional<DownloadStatus> GetAsync(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& atlasPath,
                                                const std::string& spriteName, OnFinishLoadSprite onFinish, int category = 0);
};

/// How screens get sprites from the content system that they are handed. Every callback may be empty, runs inside the call when
/// the atlas is cached, and never runs after its lifetime.
struct SpriteManager {
  /// Hides the image until the sprite is in it. Of several requests for one image the last holds, as a reused list cell needs. A
  /// missing sprite is logged; the image then shows what it had, and `onFinish` is not called.
  static std::optional<DownloadStatus> GetAsync(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& atlasPath,
                                                const std::string& spriteName, Engine::Image* image,
                                                OnFinishLoadSprite onFinish = {}, bool isSetNativeSize = false, int category = 0);

  /// Gives the sprite or null, and logs nothing.
  static std::optional<DownloadStatus> GetAsync(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& atlasPath,
                                                const std::string& spriteName, int category, OnFinishLoadSprite onFinish);

  /// Whether a sprite can be loaded at the address.
  static void IsExists(Engine::ContentSystem& content, Lifetime& lifetime, const std::string& key,
                       std::function<void(bool)> onFinish);
};

}  // namespace Vorlan::ZqLibrary::ContentDelivery
