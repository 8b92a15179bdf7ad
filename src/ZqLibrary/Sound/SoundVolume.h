#pragma once

#include <string>
#include <string_view>

namespace Vorlan::Engine {
class Preferences;
}

namespace Vorlan::ZqLibrary::Sound {

/// Where one channel's volume and mute flag lie in the preferences.
class SoundVolumeSaveData {
 public:
  static constexpr std::string_view BgmSaveKey = "SoundBgmVolume";
  static constexpr std::string_view SeSaveKey = "SoundSeVolume";
  static constexpr std::string_view VoiceSaveKey = "SoundVoiceVolume";

  SoundVolumeSaveData(Engine::Preferences& store, std::string_view channelKey);

  [[nodiscard]] float GetVolume() const;
  [[nodiscard]] bool IsMute() const;
  void SetVolume(float volume);
  void SetMute(bool isMute);

 private:
  Engine::Preferences& store_;
  std::string saveVolumeKey_;
  std::string saveMuteKey_;
};

/// One channel's volume, from 0 to 1, and mute flag. Both are kept between runs.
class SoundVolume {
 public:
  SoundVolume(Engine::Preferences& store, std::string_view channelKey) : saveData_(store, channelKey) {}

  [[nodiscard]] float Volume() const { return volume_; }
  [[nodiscard]] bool IsMute() const { return isMute_; }
  void UpdateVolume(float volume);
  void UpdateMute(bool isMute);

 private:
  SoundVolumeSaveData saveData_;
  float volume_ = saveData_.GetVolume();
  bool isMute_ = saveData_.IsMute();
};

}  // namespace Vorlan::ZqLibrary::Sound
