/*
 * Keeps a growing list of audio sources on one host object and tells them apart by whether they
 * play and which clip they hold. No source is marked as taken, so whoever gets a free one must
 * start it before asking again, or may be given the same one twice. Stopping leaves sources in the
 * list for reuse, while clearing destroys them.
 */
#include "ZqLibrary/Sound/AudioSourcePool.h"

#include <algorithm>

namespace Vorlan::ZqLibrary::Sound {

using Engine::AudioSource;

namespace {

bool Holds(const AudioSource& source, std::string_view clipName) { return source.Clip() && source.Clip()->Name() == clipName; }

AudioSource* FindFirst(const std::vector<Engine::Handle<AudioSource>>& sources, auto test) {
  const auto found = std::find_if(sources.begin(), sources.end(), [&](const auto& source) { return test(*source); });
  return found == sources.end() ? nullptr : found->Get();
}

}  // namespace

AudioSource* AudioSourcePool::GetFreeSource() {
  if (AudioSource* free = FindFirst(pool_, [](const AudioSource& source) { return !source.IsPlaying(); })) return free;
  // The limit matters only once no idle source was found, so a full pool still serves requests as
  // its sources fall silent.
  if (std::ssize(pool_) >= maxPoolCount_) return nullptr;
  AudioSource& source = *pool_.emplace_back(host_->AddComponent<AudioSource>());
  source.SetVolume(volume_);
  return &source;
}

AudioSource* AudioSourcePool::Get(std::string_view clipName) const {
  return FindFirst(pool_, [&](const AudioSource& source) { return Holds(source, clipName); });
}

bool AudioSourcePool::IsPlaying() const {
  return FindFirst(pool_, [](const AudioSource& source) { return source.IsPlaying(); }) != nullptr;
}

bool AudioSourcePool::IsPlaying(std::string_view clipName) const {
  // Both conditions are tested on the same source, so a stopped source that holds the clip does
  // not hide a later one that plays it.
  return FindFirst(pool_, [&](const AudioSource& source) { return Holds(source, clipName) && source.IsPlaying(); }) != nullptr;
}

void AudioSourcePool::Stop(std::string_view clipName) {
  for (const auto& source : pool_) {
    if (Holds(*source, clipName)) source->Stop();
  }
}

void AudioSourcePool::StopAll() {
  for (const auto& source : pool_) source->Stop();
}

void AudioSourcePool::Clear() {
  // The list is emptied before the first source is destroyed, so the pool no longer refers to any
  // of them by then.
  for (const auto& source : std::exchange(pool_, {})) source->DestroyComponent();
}

void AudioSourcePool::SetVolume(float volume) {
  volume_ = volume;
  for (const auto& source : pool_) source->SetVolume(volume);
}

void AudioSourcePool::SetMute(bool isMute) {
  for (const auto& source : pool_) source->SetMute(isMute);
}

}  // namespace Vorlan::ZqLibrary::Sound
