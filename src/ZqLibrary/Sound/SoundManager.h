#pragma once

#include <memory>

#include "ZqLibrary/Sound/ShortSounds.h"
#include "ZqLibrary/Sound/SoundBgm.h"

namespace Vorlan::ZqLibrary::Sound {

/// Owns the players of music, effects and voices. Their sources lie on `host`, which must last for as long as they are used.
class SoundManager {
 public:
  /// Loads from "Sounds/" of `content`. The volumes are kept in `store`.
  SoundManager(Engine::SceneObject& host, Engine::Preferences& store, Engine::ContentSystem& content, const BgmConfig& bgmConfig,
               const SeConfig& seConfig);
  /// `fades` keeps its own durations.
  SoundManager(Engine::SceneObject& host, Engine::Preferences& store, const BgmConfig& bgmConfig, const SeConfig& seConfig,
               ISoundFadeController& fades, std::shared_ptr<ISoundLoader> loader);

  [[nodiscard]] SoundBgm& Bgm() { return bgm_; }
  [[nodiscard]] const SoundBgm& Bgm() const { return bgm_; }
  [[nodiscard]] SoundSe& Se() { return se_; }
  [[nodiscard]] SoundVoice& Voice() { return voice_; }

  /// Destroys the sources of voices and effects; those of the music stay.
  void ClearPoolAudioClip();
  void ClearSePoolAudioClip() { se_.RemoveAllAudioSource(); }
  void ClearVoicePoolAudioClip() { voice_.RemoveAllAudioSource(); }

 private:
  std::shared_ptr<ISoundLoader> loader_;
  OneShotPlayer& oneShotPlayer_;
  SoundBgm bgm_;
  SoundSe se_;
  SoundVoice voice_;
};

}  // namespace Vorlan::ZqLibrary::Sound
