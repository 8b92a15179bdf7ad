#pragma once

#include <functional>
#include <set>
#include <string>

#include "Core/Lifetime.h"
#include "ZqLibrary/Sound/SoundOptions.h"

namespace Vorlan::Engine {
class ContentSystem;
}

namespace Vorlan::ZqLibrary::Sound {

/// Turns a sound's path into its clip, which is released when the last holder drops it.
class ISoundLoader {
 public:
  using OnFinish = std::function<void(const Engine::AudioClipPtr&)>;

  virtual ~ISoundLoader() = default;
  /// Calls `onFinish` once, perhaps at once, and with null when the load has failed.
  virtual void Load(Lifetime& lifetime, const std::string& fileName, OnFinish onFinish) = 0;
};

/// Loads from the downloadable content. A sound that no catalogue lists costs one warning, however often it is asked for.
class SoundContentLoader final : public ISoundLoader {
 public:
  /// "{0}" stands for the path.
  SoundContentLoader(Engine::ContentSystem& content, std::string addressFormat)
      : content_(content), addressFormat_(std::move(addressFormat)) {}

  void Load(Lifetime& lifetime, const std::string& fileName, OnFinish onFinish) override;

 private:
  Engine::ContentSystem& content_;
  std::string addressFormat_;
  std::set<std::string> missing_;
};

/// Loads what is built into the app, at once.
class SoundResourceLoader final : public ISoundLoader {
 public:
  /// "{0}" stands for the path.
  explicit SoundResourceLoader(std::string pathFormat) : pathFormat_(std::move(pathFormat)) {}

  void Load(Lifetime& lifetime, const std::string& fileName, OnFinish onFinish) override;

 private:
  std::string pathFormat_;
};

}  // namespace Vorlan::ZqLibrary::Sound
