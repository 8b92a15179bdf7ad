/*
 * Plays a clip through a voice, but works out its position and whether it is playing from the
 * frame loop's clock alone. The voice only makes the sound, so the state advances in the same way
 * without a device. `Begin` sets the clock's base and replaces the voice together.
 */
#include "Engine/Audio/AudioSource.h"

#include <cmath>

#include "Core/Math.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Device/Platform.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {

VORLAN_COMPONENT(AudioSource);

void AudioSource::SetClip(AudioClipPtr clip) {
  // Stopped first, because `IsPlaying` and `Position` use `clip_` unchecked whenever `at_` is set.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0 : Clamp01(volume);
  if (voice_) voice_->SetVolume(Gain());
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  SetVolume(volume_);
}

void AudioSource::SetLoop(bool loop) {
  if (IsPlaying()) {
    // Counts anew from the present place, worked out under the old `loop_`. Seven seconds into a
    // looping clip of 3, the place is 1, and 2 seconds remain once looping is off; counted from
    // the start, 7 would already be past the end. A pending delay is kept, as `at_` then lies
    // ahead.
    from_ = Position();
    at_ = std::max(*at_, Now());
    voice_->SetLoop(loop);
  } else {
    // A play that ran out leaves `at_` set, and looping would bring it back to life.
    at_.reset();
  }
  loop_ = loop;
}

float AudioSource::Time() const { return IsPlaying() ? static_cast<float>(Position()) : nextStart_; }

void AudioSource::SetTime(float seconds) {
  const float position = seconds > 0 ? seconds : 0;
  if (IsPlaying())
    Begin(position, 0);
  else
    nextStart_ = position;
}

void AudioSource::PlayDelayed(float seconds) {
  if (clip_) Begin(std::exchange(nextStart_, 0), seconds > 0 ? seconds : 0);
}

void AudioSource::Stop() {
  at_.reset();
  voice_.reset();
  nextStart_ = 0;
}

bool AudioSource::IsPlaying() const { return at_ && Position() < clip_->Length(); }

void AudioSource::Begin(double position, double delay) {
  from_ = position;
  at_ = Now() + delay;
  voice_ = std::make_shared<Voice>(clip_, Voice::Cue{.from = position, .delay = delay}, Gain(), loop_);
  if (Platform* device = GetStage().Device()) device->Sounds().Add(voice_);
}

double AudioSource::Position() const {
  const double position = from_ + std::max(Now() - *at_, 0.0);
  return loop_ && clip_->Length() > 0 ? std::fmod(position, clip_->Length()) : position;
}

}  // namespace Vorlan::Engine
