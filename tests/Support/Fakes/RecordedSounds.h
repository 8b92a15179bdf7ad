/*
 * Keeps in plain public fields what the code under test asks for, so that a test can read it back
 * or set it beforehand. Music is a single current path that is replaced or cleared, while effects
 * are a log that grows in call order. No audio runs, so the music's time stands still unless the
 * test changes it, and mute requests leave no trace.
 */
#pragma once

#include <string>
#include <vector>

#include "App/Sound/ISoundPlayer.h"

namespace Vorlan::Testing {

/// A sound player that only notes what it is asked for, by path.
class RecordedSounds final : public App::Sound::ISoundPlayer {
 public:
  [[nodiscard]] Stream<> OnBgmPlayStarted() const override { return bgmPlayStarted_; }
  [[nodiscard]] const ZqLibrary::Sound::BgmConfig& BgmConfig() const override { return bgmConfig_; }
  [[nodiscard]] const ZqLibrary::Sound::SeConfig& SeConfig() const override { return seConfig_; }

  // The fields are set before the event goes out, so a subscriber that asks for `BgmName` or
  // `IsPlaying` already sees the new track.
  void PlayBgm(const std::string& path, const App::Sound::BgmOptions& options = {}) override {
    musicStartTime = options.StartTime;
    music = path;
    bgmPlayStarted_.OnNext();
  }
  void StopBgm() override { music.clear(); }
  void UpdateBgmVolume(float volume) override { musicVolume = volume; }
  void UpdateBgmMute(bool) override {}
  [[nodiscard]] bool IsPlaying(const std::string& path) const override { return path == music; }
  [[nodiscard]] float BgmVolume() const override { return musicVolume; }
  [[nodiscard]] bool IsBgmMute() const override { return false; }
  [[nodiscard]] std::string BgmName() const override { return music; }
  [[nodiscard]] float BgmTime() const override { return musicTime; }

  void PlaySe(App::Sound::Se id, bool = false) override { effects.push_back(App::Sound::SoundSeMap::GetFilePath(id)); }
  void PlaySe(const std::string& path, bool = false) override { effects.push_back(path); }
  // A clip brings no path, so a fixed marker holds its place in the order of effects.
  void PlaySe(const Engine::AudioClipPtr&, bool = false) override { effects.emplace_back("(clip)"); }
  void StopSe() override {}
  void UpdateSeVolume(float volume) override { effectVolume = volume; }
  void UpdateSeMute(bool) override {}
  // Clears the music only; the noted effects stay for the test to check.
  void StopAll() override { StopBgm(); }
  void ClearCache() override {}

  std::string music;
  std::vector<std::string> effects;
  float musicTime = 0;
  float musicStartTime = 0;
  float musicVolume = 1;
  float effectVolume = 1;

 private:
  ZqLibrary::Sound::BgmConfig bgmConfig_;
  ZqLibrary::Sound::SeConfig seConfig_;
  Subject<> bgmPlayStarted_;
};

}  // namespace Vorlan::Testing
