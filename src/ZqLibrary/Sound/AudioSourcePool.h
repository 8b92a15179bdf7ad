#pragma once

#include <string_view>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"

namespace Vorlan::ZqLibrary::Sound {

/// Audio sources on one object, made as they are needed. The object outlives the pool's use.
class AudioSourcePool {
 public:
  AudioSourcePool(Engine::SceneObject& host, int maxPoolCount) : host_(host), maxPoolCount_(maxPoolCount) {}

  [[nodiscard]] Engine::SceneObject& Host() const { return *host_; }

  /// A silent source, or null when the pool is full and all of it plays.
  Engine::AudioSource* GetFreeSource();
  /// The first source that holds that clip, playing or not; else null.
  [[nodiscard]] Engine::AudioSource* Get(std::string_view clipName) const;
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] bool IsPlaying(std::string_view clipName) const;

  void Stop(std::string_view clipName);
  void StopAll();
  /// Destroys every source.
  void Clear();
  void SetVolume(float volume);
  void SetMute(bool isMute);

 private:
  Engine::Handle<Engine::SceneObject> host_;
  int maxPoolCount_;
  float volume_ = 0;
  std::vector<Engine::Handle<Engine::AudioSource>> pool_;
};

}  // namespace Vorlan::ZqLibrary::Sound
