#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ZqLibrary/Sound/OneShotPlayer.h"
#include "ZqLibrary/Sound/SoundBase.h"

namespace Vorlan::ZqLibrary::Sound {

/// What effects and voices share: each plays on a source of the pool, where it can be stopped, or as a one-shot, which cannot.
/// Their clips stay cached until `ReleaseAll`.
class ShortSound : public SoundBase {
 public:
  /// Runs when the sound has started, and not at all when it does not.
  using PlayCompleted = std::function<void()>;

  void Play(const std::string& filePath, PlayCompleted playCompleted = {}, bool isOneShot = false);
  /// One-shots are grouped by `oneShotGroupName`, or without one by the clip's name.
  void PlayAudioClip(const Engine::AudioClipPtr& clip, const PlayCompleted& playCompleted = {}, bool isOneShot = false,
                     const std::string& oneShotGroupName = {});

  void Stop(std::string_view filePath) { pool_.Stop(GetFileName(filePath)); }
  void StopAll() { pool_.StopAll(); }
  [[nodiscard]] bool IsPlaying(std::string_view filePath) const { return pool_.IsPlaying(GetFileName(filePath)); }
  void UpdateVolume(float volume);
  void UpdateMute(bool isMute);
  void RemoveAllAudioSource() { pool_.Clear(); }

 protected:
  /// What a second play does to a sound that is still playing on the pool.
  enum class Repeat { Restart, Skip };

  ShortSound(ISoundLoader& loader, AudioSourcePool pool, OneShotPlayer& oneShotPlayer, Engine::Preferences& store,
             std::string_view volumeKey, Repeat repeat)
      : SoundBase(loader, std::move(pool), store, volumeKey), oneShotPlayer_(oneShotPlayer), repeat_(repeat) {}

 private:
  Engine::Handle<OneShotPlayer> oneShotPlayer_;
  Repeat repeat_;
};

/// Plays sound effects. One that still sounds starts over.
class SoundSe final : public ShortSound {
 public:
  SoundSe(ISoundLoader& loader, AudioSourcePool pool, OneShotPlayer& oneShotPlayer, Engine::Preferences& store)
      : ShortSound(loader, std::move(pool), oneShotPlayer, store, SoundVolumeSaveData::SeSaveKey, Repeat::Restart) {}

  /// Lets it play to the end of its round.
  void StopLoop(std::string_view filePath);
  void StopAllLoop() { StopAll(); }
};

/// Plays voices. One that still sounds is neither restarted nor doubled.
class SoundVoice final : public ShortSound {
 public:
  SoundVoice(ISoundLoader& loader, AudioSourcePool pool, OneShotPlayer& oneShotPlayer, Engine::Preferences& store)
      : ShortSound(loader, std::move(pool), oneShotPlayer, store, SoundVolumeSaveData::VoiceSaveKey, Repeat::Skip) {}
};

}  // namespace Vorlan::ZqLibrary::Sound
