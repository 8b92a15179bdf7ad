#pragma once

#include <functional>
#include <string>

#include "ZqLibrary/Sound/SoundBase.h"
#include "ZqLibrary/Sound/SoundFadeController.h"

namespace Vorlan::ZqLibrary::Sound {

/// Reports once, and then removes itself, when a source no longer plays a clip.
class SoundReleaseWatcher final : public Engine::Component {
 public:
  void Initialize(Engine::AudioClipPtr clip, Engine::AudioSource& source, std::function<void()> stopped);

 private:
  void Update() override;

  Engine::AudioClipPtr clip_;
  Engine::Handle<Engine::AudioSource> source_;
  std::function<void()> stopped_;
};

/// Plays one piece of music at a time; the last may still be fading out on another source. A clip is cached only while it plays.
class SoundBgm final : public SoundBase {
 public:
  SoundBgm(ISoundLoader& loader, AudioSourcePool pool, ISoundFadeController& fades, Engine::Preferences& store)
      : SoundBase(loader, std::move(pool), store, SoundVolumeSaveData::BgmSaveKey), fades_(fades) {}

  /// Music that is playing already goes on, and a request made while other music loads is dropped.
  void Play(const std::string& filePath, const BgmOptions& options = {});
  /// Also keeps music that is loading from starting, unless another request, dropped or not, comes before it has loaded.
  /// `onCompleted` follows a fade-out only.
  void Stop(bool isFadeOut = true, std::function<void()> onCompleted = {});
  /// Without music these two do nothing, and call nothing.
  void FadeIn(float targetVolume, std::function<void()> onCompleted = {});
  void FadeOut(std::function<void()> onCompleted = {});

  void UpdateVolume(float volume);
  void UpdateMute(bool isMute);

  /// The path of the music; empty after a stop.
  [[nodiscard]] const std::string& BgmName() const { return playingBgm_; }
  /// These two are the music's as it sounds now, or the saved ones before any has played.
  [[nodiscard]] float Volume() const { return source_ ? source_->Volume() : volume_.Volume(); }
  [[nodiscard]] bool IsMute() const { return source_ ? source_->Mute() : volume_.IsMute(); }
  [[nodiscard]] float CurrentTime() const { return source_ ? source_->Time() : 0; }
  [[nodiscard]] bool IsPlaying(std::string_view filePath) const;

 private:
  void Begin(const Engine::AudioClipPtr& clip, const std::string& filePath, const BgmOptions& options);
  void StopCurrent(bool isFadeOut, std::function<void()> onCompleted);
  void ReleaseWhenStopped(Engine::AudioSource& source, const std::string& filePath);

  ISoundFadeController& fades_;
  Engine::Handle<Engine::AudioSource> source_;
  std::string playingBgm_;
  bool isLoading_ = false;
  bool isStop_ = true;
};

}  // namespace Vorlan::ZqLibrary::Sound
