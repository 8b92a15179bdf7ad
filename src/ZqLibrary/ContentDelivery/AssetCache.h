#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Engine/Content/ContentSystem.h"
#include "ZqLibrary/ContentDelivery/DownloadStatus.h"

namespace Vorlan::Engine {
class Component;
}

namespace Vorlan::ZqLibrary::ContentDelivery {

/// The content system of the device whose stage runs `component`, for a view that loads what it shows; an error for a component
/// of a template, or on a stage without a device.
[[nodiscard]] Engine::ContentSystem& ContentOf(const Engine::Component& component);

/// Loads each asset of one kind once for a resource category, merges the requests that come while it loads, and keeps it until
/// the category is cleared. An asset that someone still holds outlives that. The cache ends with the content system.
template <class Asset>
class AssetCache {
 public:
  using AssetPtr = std::shared_ptr<const Asset>;
  using OnFinish = std::function<void(const AssetPtr&)>;

  /// Gives the asset of `content`, or null when it is missing; inside this call when it is cached. There is a status only when
  /// this request started a load.
  static std::optional<DownloadStatus> LoadFromContentDelivery(Engine::ContentSystem& content, Lifetime& lifetime,
                                                               const std::string& path, int category, OnFinish onFinish) {
    const Key key(category, path);
    const bool isNew = !loads_.contains(key);
    const Load load = isNew ? Begin(content, key) : loads_.at(key);
    if (onFinish) load.Then(lifetime, std::move(onFinish));
    return isNew ? std::optional(DownloadStatus(load)) : std::nullopt;
  }

  /// Neither touches a load that is still running.
  static void Clear(int category) {
    std::erase_if(loads_, [category](const auto& entry) { return entry.first.first == category && entry.second.IsDone(); });
  }
  static void ClearAll() {
    std::erase_if(loads_, [](const auto& entry) { return entry.second.IsDone(); });
  }

 private:
  using Key = std::pair<int, std::string>;
  using Load = Engine::Operation<AssetPtr>;

  static Load Begin(Engine::ContentSystem& content, const Key& key) {
    if (!owner_.IsAlive()) {
      owner_ = content.Scope().Watch();
      content.Scope().OnEnd([] { loads_.clear(); });
    }
    const Load load = content.Load<Asset>(key.second);
    loads_.emplace(key, load);
    return load.Then(content.Scope(), [key](const AssetPtr& asset) {
      if (!asset) loads_.erase(key);
    });
  }

  /// Running and finished ones.
  static inline std::map<Key, Load> loads_;
  static inline Lifetime::Token owner_;
};

}  // namespace Vorlan::ZqLibrary::ContentDelivery
