#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ZqLibrary/Sound/AudioSourcePool.h"
#include "ZqLibrary/Sound/SoundLoader.h"
#include "ZqLibrary/Sound/SoundVolume.h"

namespace Vorlan::ZqLibrary::Sound {

/// What the players of music, effects and voices each have: a cache of clips by path, a pool of sources and a saved volume.
class SoundBase {
 public:
  /// A cached clip comes at once. The load goes on, and fills the cache, even if `lifetime` ends.
  void LoadAudioClip(Lifetime& lifetime, const std::string& filePath, SoundEvents::OnFinishLoadSound onFinish,
                     SoundEvents::OnFinishLoadSoundFailed onFailed = {});
  void PreLoad(Lifetime& lifetime, const std::string& filePath, SoundEvents::OnFinishPreLoadSound onFinish,
               SoundEvents::OnFinishPreLoadSoundFailed onFailed);
  /// Answers once, when the last path has.
  void PreLoad(Lifetime& lifetime, const std::vector<std::string>& filePaths, SoundEvents::OnFinishPreLoadSounds onFinish,
               SoundEvents::OnFinishPreLoadSoundsFailed onFailed);

  /// A clip that is playing lives on until its source lets go of it.
  void ReleaseClip(const std::string& filePath) { audioClips_.erase(filePath); }
  void ReleaseAll() { audioClips_.clear(); }

  /// What follows the last "/", which is the name of the path's clip.
  [[nodiscard]] static std::string_view GetFileName(std::string_view filePath) {
    return filePath.substr(filePath.rfind('/') + 1);
  }

 protected:
  SoundBase(ISoundLoader& loader, AudioSourcePool pool, Engine::Preferences& store, std::string_view volumeKey)
      : pool_(std::move(pool)), volume_(store, volumeKey), loader_(loader) {}
  ~SoundBase() = default;

  /// A free source with the clip and this channel's volume, not yet playing; null when there is none.
  Engine::AudioSource* PrepareSource(const Engine::AudioClipPtr& clip);

  AudioSourcePool pool_;
  SoundVolume volume_;
  Lifetime lifetime_;

 private:
  ISoundLoader& loader_;
  std::map<std::string, Engine::AudioClipPtr> audioClips_;
};

}  // namespace Vorlan::ZqLibrary::Sound
