/*
 * Turns requests for sprites and prefabs into lookups in the content managers. The asynchronous
 * loads wrap a manager's callback in an awaitable, so the code after the wait has the result and
 * calls the caller's callback. Icon loads and loads labelled with an operation only shape the
 * arguments or the failure message, then hand over to these basic routines.
 */
#include "Presentation/InGame/Service/ResourceLoader.h"

#include "Engine/Content/Resources.h"
#include "ZqLibrary/ContentDelivery/AssetManagers.h"
#include "ZqLibrary/ContentDelivery/SpriteManager.h"

namespace Vorlan::Presentation::InGame::Service {
namespace {

using Engine::TemplatePtr;
using SpritePtr = std::shared_ptr<const Engine::Sprite>;
using namespace ZqLibrary::ContentDelivery;

constexpr int Category = 0;

}  // namespace

SpritePtr ResourceLoader::LoadSprite(const std::string& atlasName, const std::string& spriteName) const {
  if (const auto sheet = Engine::Resources::Load<Engine::SpriteSheet>(atlasName)) {
    for (const auto& [name, sprite] : *sheet) {
      if (name == spriteName) return sprite;
    }
  }
  return nullptr;
}

// The strings come by value so that the routine's frame keeps them alive across the wait, since
// the lambda below captures them by reference.
Routine ResourceLoader::LoadSpriteAsync(std::string atlasName, std::string spriteName, OnSprite onFinish) const {
  const SpritePtr sprite = co_await Callback<SpritePtr>([&](const Emitter<SpritePtr>& done) {
    SpriteManager::GetAsync(content_, done.Scope(), atlasName, spriteName, Category,
                            [done](const SpritePtr& loaded) { done.OnNext(loaded); });
  });
  CallIfPresent(onFinish, sprite);
}

Routine ResourceLoader::LoadPrefabAsync(std::string path, OnTemplate onFinish, OnFailure onFailed) const {
  // Success and failure resume the same wait. A failure is emitted as a null template, so null is
  // what selects `onFailed` below.
  const TemplatePtr source = co_await Callback<TemplatePtr>([&](const Emitter<TemplatePtr>& done) {
    ObjectTemplateManager::GetAsync(
        content_, done.Scope(), path, Category, [done](const TemplatePtr& loaded) { done.OnNext(loaded); },
        [done](const std::string&) { done.OnNext(nullptr); });
  });
  if (source) {
    CallIfPresent(onFinish, source);
  } else {
    CallIfPresent(onFailed, path);
  }
}

// The name is used twice: "Sprites/EffectIcon/" and "Burn" give the atlas
// "Sprites/EffectIcon/Burn" and the sprite "Burn".
Routine ResourceLoader::LoadIcon(const std::string& folder, const std::string& name, OnSprite onFinish) const {
  return LoadSpriteAsync(folder + name, name, std::move(onFinish));
}

Routine ResourceLoader::LoadFor(const char* operation, std::string path, OnTemplate onFinish, OnFailure onFailed) const {
  // Only the pointer `operation` is captured, so its text must outlive the load; a literal or
  // `__func__` does.
  return LoadPrefabAsync(std::move(path), std::move(onFinish), [operation, onFailed](const std::string& failedPath) {
    CallIfPresent(onFailed, fmt::format("{} failed. {}", operation, failedPath));
  });
}

}  // namespace Vorlan::Presentation::InGame::Service
