/*
 * Plays short clips either on a pooled source or through the one-shot player, with one shared path
 * from loading to start. Stops and changes of volume or mute act on the pool, so they do not reach
 * one-shots that already sound.
 */
#include "ZqLibrary/Sound/ShortSounds.h"

#include "Core/Callback.h"

namespace Vorlan::ZqLibrary::Sound {

void ShortSound::Play(const std::string& filePath, PlayCompleted playCompleted, bool isOneShot) {
  if (filePath.empty()) return;
  LoadAudioClip(lifetime_, filePath, [=, this](const Engine::AudioClipPtr& clip, const std::string& path) {
    PlayAudioClip(clip, playCompleted, isOneShot, path);
  });
}

void ShortSound::PlayAudioClip(const Engine::AudioClipPtr& clip, const PlayCompleted& playCompleted, bool isOneShot,
                               const std::string& oneShotGroupName) {
  // Stopping comes before a source is prepared, so that a restart can use the source it has just
  // silenced.
  if (!isOneShot && pool_.IsPlaying(clip->Name())) {
    if (repeat_ == Repeat::Skip) return;
    pool_.Stop(clip->Name());
  }
  // A one-shot leaves this source silent, but needs it all the same: a full pool means that enough is sounding.
  Engine::AudioSource* source = PrepareSource(clip);
  if (!source) return;
  if (isOneShot) {
    // The one-shot player has no mute of its own, so mute is turned into volume 0 at the start.
    oneShotPlayer_->Play(oneShotGroupName.empty() ? clip->Name() : oneShotGroupName, clip,
                         volume_.IsMute() ? 0 : volume_.Volume());
  } else {
    source->Play();
  }
  CallIfPresent(playCompleted);
}

void ShortSound::UpdateVolume(float volume) {
  volume_.UpdateVolume(volume);
  pool_.SetVolume(volume);
}

void ShortSound::UpdateMute(bool isMute) {
  volume_.UpdateMute(isMute);
  pool_.SetMute(isMute);
}

void SoundSe::StopLoop(std::string_view filePath) {
  // Sources are found by clip name, so a path such as "se/ui/tap" is cut to "tap" first.
  if (Engine::AudioSource* source = pool_.Get(GetFileName(filePath))) source->SetLoop(false);
}

}  // namespace Vorlan::ZqLibrary::Sound
