#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "App/Sound/SoundIds.h"
#include "Core/Reactive/Stream.h"
#include "ZqLibrary/Sound/SoundOptions.h"

namespace Vorlan::App::Sound {

using ZqLibrary::Sound::BgmOptions;
namespace SoundEvents = ZqLibrary::Sound::SoundEvents;

/// Plays the game's music and sound effects. Paths are within the sounds' folder, and volumes go from 0 to 1. A sound that is
/// missing is logged and stops nothing.
class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;

  /// After every request for music, whether or not that then plays.
  [[nodiscard]] virtual Stream<> OnBgmPlayStarted() const = 0;
  [[nodiscard]] virtual const ZqLibrary::Sound::BgmConfig& BgmConfig() const = 0;
  [[nodiscard]] virtual const ZqLibrary::Sound::SeConfig& SeConfig() const = 0;

  /// Music that is playing already goes on, and a request made while other music loads is dropped.
  virtual void PlayBgm(const std::string& path, const BgmOptions& options = {}) = 0;
  void PlayBgmWithId(Bgm id, const BgmOptions& options = {}) { PlayBgm(SoundBgmMap::GetFilePath(id), options); }
  void PlayBgmWithName(std::string_view name, const BgmOptions& options = {}) {
    PlayBgm(SoundBgmMap::GetFilePath(name), options);
  }
  /// Fades it out.
  virtual void StopBgm() = 0;
  virtual void UpdateBgmVolume(float volume) = 0;
  virtual void UpdateBgmMute(bool isMute) = 0;

  [[nodiscard]] virtual bool IsPlaying(const std::string& path) const = 0;
  [[nodiscard]] bool IsPlayingWithId(Bgm id) const { return IsPlaying(SoundBgmMap::GetFilePath(id)); }
  [[nodiscard]] bool IsPlayingWithName(std::string_view name) const { return IsPlaying(SoundBgmMap::GetFilePath(name)); }
  [[nodiscard]] virtual float BgmVolume() const = 0;
  [[nodiscard]] virtual bool IsBgmMute() const = 0;
  /// The path of the music last started; empty after a stop.
  [[nodiscard]] virtual std::string BgmName() const = 0;
  /// In seconds.
  [[nodiscard]] virtual float BgmTime() const = 0;

  /// An effect that still sounds starts over; one-shots overlap instead.
  virtual void PlaySe(Se id, bool isOneShot = false) = 0;
  virtual void PlaySe(const std::string& path, bool isOneShot = false) = 0;
  virtual void PlaySe(const Engine::AudioClipPtr& clip, bool isOneShot = false) = 0;
  /// One-shots play on.
  virtual void StopSe() = 0;
  virtual void UpdateSeVolume(float volume) = 0;
  virtual void UpdateSeMute(bool isMute) = 0;

  virtual void StopAll() = 0;
  virtual void ClearCache() = 0;
};

/// Loads sounds ahead, so that they start without delay. Exactly one of the callbacks runs, unless `lifetime` ends first.
/// For a view that is handed its player after it is made: until it has one, these log an error and play nothing.
void PlaySe(ISoundPlayer* sounds, Se id);
void PlaySe(ISoundPlayer* sounds, const std::string& path);
void PlayBgm(ISoundPlayer* sounds, Bgm id, const BgmOptions& options = {});

class ISoundPreLoader {
 public:
  virtual ~ISoundPreLoader() = default;

  virtual void PreLoadSe(Lifetime& lifetime, const std::string& path, SoundEvents::OnFinishPreLoadSound onFinish = {},
                         SoundEvents::OnFinishPreLoadSoundFailed onFailed = {}) = 0;
  virtual void PreLoadSe(Lifetime& lifetime, const std::vector<std::string>& paths,
                         SoundEvents::OnFinishPreLoadSounds onFinish = {},
                         SoundEvents::OnFinishPreLoadSoundsFailed onFailed = {}) = 0;
  virtual void PreLoadBGM(Lifetime& lifetime, const std::string& path, SoundEvents::OnFinishPreLoadSound onFinish = {},
                          SoundEvents::OnFinishPreLoadSoundFailed onFailed = {}) = 0;
  virtual void PreLoadBGM(Lifetime& lifetime, const std::vector<std::string>& paths,
                          SoundEvents::OnFinishPreLoadSounds onFinish = {},
                          SoundEvents::OnFinishPreLoadSoundsFailed onFailed = {}) = 0;
};

}  // namespace Vorlan::App::Sound
