/*
 * Holds a channel's volume and mute flag in memory and writes each change through to the
 * preferences, which are read only at construction.
 */
#include "ZqLibrary/Sound/SoundVolume.h"

#include "Engine/Storage/Preferences.h"

namespace Vorlan::ZqLibrary::Sound {

using Engine::Preferences;

// Both keys extend the channel key: "SoundSeVolume" gives "SoundSeVolumeVolume" and
// "SoundSeVolumeMute". Changing a suffix would lose the settings already saved.
SoundVolumeSaveData::SoundVolumeSaveData(Preferences& store, std::string_view channelKey)
    : store_(store), saveVolumeKey_(std::string(channelKey) + "Volume"), saveMuteKey_(std::string(channelKey) + "Mute") {}

// Full volume until one has been saved.
float SoundVolumeSaveData::GetVolume() const { return store_.GetFloat(saveVolumeKey_, 1); }

bool SoundVolumeSaveData::IsMute() const { return store_.GetInt(saveMuteKey_) == 1; }

void SoundVolumeSaveData::SetVolume(float volume) { store_.SetFloat(saveVolumeKey_, volume); }

void SoundVolumeSaveData::SetMute(bool isMute) { store_.SetInt(saveMuteKey_, isMute ? 1 : 0); }

void SoundVolume::UpdateVolume(float volume) {
  volume_ = volume;
  saveData_.SetVolume(volume);
}

void SoundVolume::UpdateMute(bool isMute) {
  isMute_ = isMute;
  saveData_.SetMute(isMute);
}

}  // namespace Vorlan::ZqLibrary::Sound
