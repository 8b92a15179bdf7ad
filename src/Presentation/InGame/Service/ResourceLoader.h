#pragma once

#include <memory>
#include <string>

#include "Core/Callback.h"
#include "Core/Routine.h"

namespace Vorlan::Engine {
class ContentSystem;
class Sprite;
class Template;
}  // namespace Vorlan::Engine

// A load is a routine: it does nothing until it is started or awaited, and ends with its one callback, which may be empty. What
// the set-up scene has loaded is answered without a wait.
namespace Vorlan::Presentation::InGame::Service {

using OnTemplate = Completion<std::shared_ptr<const Engine::Template>>;
/// Gets null for a missing sprite.
using OnSprite = Completion<std::shared_ptr<const Engine::Sprite>>;
/// Gets a message.
using OnFailure = Completion<std::string>;

/// The battle's access to the downloadable content of `content`, whose caches it shares.
class ResourceLoader {
 public:
  explicit ResourceLoader(Engine::ContentSystem& content) : content_(content) {}

  /// From what is built into the app; null when it is not there.
  [[nodiscard]] std::shared_ptr<const Engine::Sprite> LoadSprite(const std::string& atlasName,
                                                                 const std::string& spriteName) const;
  Routine LoadSpriteAsync(std::string atlasName, std::string spriteName, OnSprite onFinish) const;
  /// A failure is logged, and its message is the path.
  Routine LoadPrefabAsync(std::string path, OnTemplate onFinish = {}, OnFailure onFailed = {}) const;

  /// A sprite that is alone in the atlas of its name.
  Routine LoadIcon(const std::string& folder, const std::string& name, OnSprite onFinish) const;
  /// `LoadPrefabAsync` with a message that names the operation.
  Routine LoadFor(const char* operation, std::string path, OnTemplate onFinish, OnFailure onFailed) const;

 private:
  Engine::ContentSystem& content_;
};
using IResourceLoader = const ResourceLoader;

}  // namespace Vorlan::Presentation::InGame::Service
