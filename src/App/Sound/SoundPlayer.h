/*
 * Declares the player behind both the playing and the preloading interface, so that sounds loaded
 * ahead go to the same manager that later plays them. Most members forward in one line to its
 * music or effect channel. Playing is defined out of line, because it adds error handling and, for
 * music, a signal to listeners.
 */
#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Engine/Scene/Stage.h"
#include "ZqLibrary/Sound/SoundManager.h"

namespace Vorlan::App::Sound {

/// The game's one sound player, on an object of its own that survives scene loads.
class SoundPlayer final : public ISoundPlayer, public ISoundPreLoader {
 public:
  /// The volumes are kept in `store`, and the sounds loaded from `content`.
  SoundPlayer(Engine::Stage& stage, Engine::Preferences& store, Engine::ContentSystem& content);

  [[nodiscard]] Stream<> OnBgmPlayStarted() const override { return bgmPlayStarted_; }
  // The configuration types are written in full because the methods BgmConfig and SeConfig hide
  // those names inside the class.
  [[nodiscard]] const ZqLibrary::Sound::BgmConfig& BgmConfig() const override { return MusicConfig; }
  [[nodiscard]] const ZqLibrary::Sound::SeConfig& SeConfig() const override { return EffectConfig; }

  void PlayBgm(const std::string& path, const BgmOptions& options = {}) override;
  void StopBgm() override { manager_.Bgm().Stop(); }
  void UpdateBgmVolume(float volume) override { manager_.Bgm().UpdateVolume(volume); }
  void UpdateBgmMute(bool isMute) override { manager_.Bgm().UpdateMute(isMute); }
  // Asks the music channel only; this class has no such query for effects.
  [[nodiscard]] bool IsPlaying(const std::string& path) const override { return manager_.Bgm().IsPlaying(path); }
  [[nodiscard]] float BgmVolume() const override { return manager_.Bgm().Volume(); }
  [[nodiscard]] bool IsBgmMute() const override { return manager_.Bgm().IsMute(); }
  [[nodiscard]] std::string BgmName() const override { return manager_.Bgm().BgmName(); }
  [[nodiscard]] float BgmTime() const override { return manager_.Bgm().CurrentTime(); }

  void PlaySe(Se id, bool isOneShot = false) override;
  void PlaySe(const std::string& path, bool isOneShot = false) override;
  void PlaySe(const Engine::AudioClipPtr& clip, bool isOneShot = false) override;
  // Stops the looping sources alone, which is why one-shots play on.
  void StopSe() override { manager_.Se().StopAllLoop(); }
  void UpdateSeVolume(float volume) override { manager_.Se().UpdateVolume(volume); }
  void UpdateSeMute(bool isMute) override { manager_.Se().UpdateMute(isMute); }

  void StopAll() override;
  void ClearCache() override;

  // The callbacks have no defaults here, unlike in ISoundPreLoader. Defaults follow the static
  // type, so a call through SoundPlayer must pass both callbacks, while one through the interface
  // may leave them out. The path must match the one played later; for an effect id,
  // SoundSeMap::GetFilePath gives it.
  void PreLoadSe(Lifetime& lifetime, const std::string& path, SoundEvents::OnFinishPreLoadSound onFinish,
                 SoundEvents::OnFinishPreLoadSoundFailed onFailed) override {
    manager_.Se().PreLoad(lifetime, path, std::move(onFinish), std::move(onFailed));
  }
  void PreLoadSe(Lifetime& lifetime, const std::vector<std::string>& paths, SoundEvents::OnFinishPreLoadSounds onFinish,
                 SoundEvents::OnFinishPreLoadSoundsFailed onFailed) override {
    manager_.Se().PreLoad(lifetime, paths, std::move(onFinish), std::move(onFailed));
  }
  void PreLoadBGM(Lifetime& lifetime, const std::string& path, SoundEvents::OnFinishPreLoadSound onFinish,
                  SoundEvents::OnFinishPreLoadSoundFailed onFailed) override {
    manager_.Bgm().PreLoad(lifetime, path, std::move(onFinish), std::move(onFailed));
  }
  void PreLoadBGM(Lifetime& lifetime, const std::vector<std::string>& paths, SoundEvents::OnFinishPreLoadSounds onFinish,
                  SoundEvents::OnFinishPreLoadSoundsFailed onFailed) override {
    manager_.Bgm().PreLoad(lifetime, paths, std::move(onFinish), std::move(onFailed));
  }

 private:
  // Static, so the references that BgmConfig and SeConfig return stay valid beyond the life of the
  // player.
  static constexpr ZqLibrary::Sound::BgmConfig MusicConfig{.MaxPoolCount = 3, .FadeOutDuration = 0.8F, .FadeInDuration = 0.8F};
  static constexpr ZqLibrary::Sound::SeConfig EffectConfig{.MaxPoolCount = 100};

  // Declared before the manager, so it is built first and destroyed last.
  Subject<> bgmPlayStarted_;
  ZqLibrary::Sound::SoundManager manager_;
};

}  // namespace Vorlan::App::Sound
