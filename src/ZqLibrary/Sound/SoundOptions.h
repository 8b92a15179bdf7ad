#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vorlan::Engine {
class AudioClip;
class AudioSource;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
}  // namespace Vorlan::Engine

namespace Vorlan::ZqLibrary::Sound {

struct BgmConfig {
  int MaxPoolCount = 0;
  /// In seconds.
  float FadeOutDuration = 0;
  float FadeInDuration = 0;
};

struct SeConfig {
  int MaxPoolCount = 0;
};

/// How a piece of music starts; times are seconds.
struct BgmOptions {
  bool IsLoop = true;
  float Delay = 0;
  /// Called once the clip has loaded, so wrap it in its owner's `Lifetime::Guard`.
  std::function<void(Engine::AudioSource&)> PlayStarted;
  /// Wraps around at the clip's end.
  float StartTime = 0;
  /// Of the music that it replaces.
  bool IsFadeOut = true;
  bool IsFadeIn = false;
};

/// Any of these may be empty.
namespace SoundEvents {
using OnFinishLoadSound = std::function<void(const Engine::AudioClipPtr& clip, const std::string& filePath)>;
using OnFinishLoadSoundFailed = std::function<void(const std::string& message, const std::string& filePath)>;
using OnFinishPreLoadSound = std::function<void()>;
using OnFinishPreLoadSoundFailed = OnFinishLoadSoundFailed;
using OnFinishPreLoadSounds = std::function<void()>;
using OnFinishPreLoadSoundsFailed = std::function<void(const std::string& message, const std::vector<std::string>& filePaths)>;
}  // namespace SoundEvents

}  // namespace Vorlan::ZqLibrary::Sound
