/*
 * Runs the music channel: a request loads a clip, silences or fades the old music, and starts the
 * new on a free source. The current source and path describe the newest music only, while an older
 * one may still fade out elsewhere in the pool. A watcher on the host object follows each started
 * source and drops the cached clip when it is done.
 */
#include "ZqLibrary/Sound/SoundBgm.h"

#include <cmath>

#include "Core/Callback.h"

namespace Vorlan::ZqLibrary::Sound {

using Engine::AudioClipPtr;
using Engine::AudioSource;

void SoundReleaseWatcher::Initialize(AudioClipPtr clip, AudioSource& source, std::function<void()> stopped) {
  clip_ = std::move(clip);
  source_ = source;
  stopped_ = std::move(stopped);
}

void SoundReleaseWatcher::Update() {
  // A source that is gone, silent or already given another clip all count as the end of this one.
  if (source_ && source_->IsPlaying() && source_->Clip() == clip_) return;
  DestroyComponent();
  CallIfPresent(std::exchange(stopped_, {}));
}

void SoundBgm::Play(const std::string& filePath, const BgmOptions& options) {
  // Any request undoes a stop, so a stop that came while music loaded no longer holds once another request comes, even one
  // that is dropped: the music that loads then plays.
  isStop_ = false;
  if (filePath.empty()) return;
  if (filePath == playingBgm_ && source_->IsPlaying()) return CallIfPresent(options.PlayStarted, *source_);
  if (isLoading_) return;
  // Set before the load, because a cached clip answers within the call and clears the flag there.
  // Set afterwards, it would stay on and block later requests.
  isLoading_ = true;
  const auto onLoaded = [this, options](const AudioClipPtr& clip, const std::string& path) {
    isLoading_ = false;
    if (!isStop_) Begin(clip, path, options);
  };
  try {
    LoadAudioClip(lifetime_, filePath, onLoaded, [this](const auto&, const auto&) { isLoading_ = false; });
  } catch (...) {
    // Without this reset, a load that throws would leave later music requests dropped.
    isLoading_ = false;
    throw;
  }
}

void SoundBgm::Begin(const AudioClipPtr& clip, const std::string& filePath, const BgmOptions& options) {
  StopCurrent(options.IsFadeOut, {});
  // The source may still have a fade from its last music, which is completed before the new music
  // sets its own volume. The pool hands out this same source again below as long as nothing has
  // started on it in between.
  if (AudioSource* free = pool_.GetFreeSource()) fades_.Complete(*free);
  AudioSource* source = PrepareSource(clip);
  if (!source) return;

  source_ = source;
  playingBgm_ = filePath;
  source->SetLoop(options.IsLoop);
  // A start time beyond the end wraps round: 130 seconds into a 60 second clip starts at 10. An
  // empty clip starts at 0, as a remainder by zero is not a number.
  source->SetTime(clip->Length() > 0 ? std::fmod(options.StartTime, clip->Length()) : 0);
  source->PlayDelayed(options.Delay);
  if (options.IsFadeIn) FadeIn(volume_.Volume());
  // Follows the start, since the watcher takes a silent source for a finished one.
  ReleaseWhenStopped(*source, filePath);
  CallIfPresent(options.PlayStarted, *source);
}

void SoundBgm::ReleaseWhenStopped(AudioSource& source, const std::string& filePath) {
  // The same music may have started again on another source, whose own watcher then releases it.
  const auto release = [this, filePath] {
    if (!pool_.IsPlaying(GetFileName(filePath))) ReleaseClip(filePath);
  };
  pool_.Host().AddComponent<SoundReleaseWatcher>().Initialize(source.Clip(), source, lifetime_.Guard(release));
}

void SoundBgm::Stop(bool isFadeOut, std::function<void()> onCompleted) {
  // Set even when nothing plays, so that a clip still loading finds it on arrival and does not
  // begin.
  isStop_ = true;
  StopCurrent(isFadeOut, std::move(onCompleted));
}

void SoundBgm::StopCurrent(bool isFadeOut, std::function<void()> onCompleted) {
  // Clearing the path at once, even for a fade-out, lets a request for the same music start it
  // afresh instead of taking the fading one as already playing.
  playingBgm_.clear();
  if (isFadeOut) {
    FadeOut(std::move(onCompleted));
  } else if (source_) {
    source_->Stop();
  }
}

void SoundBgm::FadeIn(float targetVolume, std::function<void()> onCompleted) {
  if (source_) fades_.FadeIn(*source_, targetVolume, std::move(onCompleted));
}

void SoundBgm::FadeOut(std::function<void()> onCompleted) {
  if (source_) fades_.FadeOut(*source_, std::move(onCompleted));
}

void SoundBgm::UpdateVolume(float volume) {
  volume_.UpdateVolume(volume);
  // Reaches the current source alone; older music that is still fading out is not touched here.
  if (source_) source_->SetVolume(volume);
}

void SoundBgm::UpdateMute(bool isMute) {
  volume_.UpdateMute(isMute);
  if (source_) source_->SetMute(isMute);
}

bool SoundBgm::IsPlaying(std::string_view filePath) const {
  return source_ && source_->IsPlaying() && source_->Clip()->Name() == GetFileName(filePath);
}

}  // namespace Vorlan::ZqLibrary::Sound
