/*
 * Adds up the playing voices into the stereo buffers that SDL asks for. SDL calls `Mix` on its own
 * audio thread, and each living voice adds its part there. `Add` may run at the same time, so both
 * take the mutex. The list holds voices weakly: one falls silent once its owner lets go of it.
 */
#include "Engine/Audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "Core/Log.h"
#include "Core/Math.h"

namespace Vorlan::Engine {
namespace {

constexpr float FullScale = 32768;
constexpr std::uint16_t SamplesPerBuffer = 1024;

}  // namespace

// `step_` is in clip frames for each output frame: a clip at 22050 played at speed 1 moves by 0.5.
// `silence_` counts output frames, so a delay of half a second is 22050 whatever the clip's rate.
Voice::Voice(AudioClipPtr clip, const Cue& cue, float volume, bool loop)
    : clip_(std::move(clip)),
      volume_(volume),
      loop_(loop),
      step_(static_cast<double>(std::max(cue.speed, 0.0f)) * clip_->Rate() / AudioClip::SampleRate),
      gain_(volume),
      position_(cue.from * clip_->Rate()),
      silence_(RoundToInt<std::uint32_t>(cue.delay * AudioClip::SampleRate)) {}

void Voice::AddTo(std::span<float> stereo) {
  const std::size_t frames = clip_->Frames();
  const auto length = static_cast<double>(frames);
  // A change of volume is spread over the buffer, or a fade would crackle.
  const float gainStep = (volume_ - gain_) * 2 / static_cast<float>(stereo.size());
  // A delay may span buffers: with 1500 frames of silence and buffers of 1024, the first is
  // skipped whole and the second from its start up to frame 476.
  const std::size_t skipped = std::min(silence_, stereo.size() / 2);
  silence_ -= skipped;
  for (std::size_t i = skipped * 2; i + 1 < stereo.size(); i += 2, position_ += step_) {
    if (position_ >= length) {
      if (!loop_ || length == 0) return;
      // Keeping the remainder, instead of going back to 0, holds the loop's pace even when a step
      // lands past the end.
      position_ = std::fmod(position_, length);
    }
    gain_ += gainStep;
    // Between two frames of a clip slower than the mixer, or played at another speed, the sound runs straight from one to the
    // next, which a loop takes from its start.
    const auto frame = static_cast<std::size_t>(position_);
    // At position 10.25 the share is 0.25, so frames of 100 and 200 give 125 before the gain.
    const auto share = static_cast<float>(position_ - static_cast<double>(frame));
    const AudioClip::Sample at = clip_->At(frame);
    const AudioClip::Sample next = frame + 1 < frames ? clip_->At(frame + 1) : loop_ ? clip_->At(0) : at;
    const auto level = [&](std::int16_t from, std::int16_t to) {
      return (static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * share) * gain_ / FullScale;
    };
    stereo[i] += level(at.left, next.left);
    stereo[i + 1] += level(at.right, next.right);
  }
}

Mixer::~Mixer() {
  if (device_ == 0) return;
  // Waits for a running callback to finish, so that none uses the mixer after it is gone.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::OpenDevice() {
  if (device_ != 0) return;
  SDL_AudioSpec wanted{.freq = AudioClip::SampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = SamplesPerBuffer};
  wanted.userdata = this;
  wanted.callback = [](void* self, Uint8* bytes, int size) {
    static_cast<Mixer*>(self)->Mix({reinterpret_cast<float*>(bytes), static_cast<std::size_t>(size) / sizeof(float)});
  };
  // No changes to the format are allowed, so SDL converts for the device and the callback gets
  // stereo floats at the mixer's rate. On failure `device_` stays 0, and the other calls do
  // without a device.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) Log::Warning("Playing without sound: {}", SDL_GetError());
  SetPaused(false);
}

void Mixer::SetPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void Mixer::Add(const std::shared_ptr<Voice>& voice) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(voices_, [](const auto& other) { return other.expired(); });
  voices_.push_back(voice);
}

void Mixer::Mix(std::span<float> stereo) {
  std::ranges::fill(stereo, 0.0f);
  const std::scoped_lock lock(mutex_);
  for (const auto& held : voices_) {
    // The lock keeps the voice alive while it adds its part, even if its owner drops it meanwhile.
    if (const auto voice = held.lock()) voice->AddTo(stereo);
  }
  // Clamped only after the sum, so that voices can cancel out: 0.8, 0.8 and -0.9 give 0.7, not
  // 0.1.
  for (float& sample : stereo) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace Vorlan::Engine
