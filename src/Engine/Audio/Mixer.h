#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "Core/Ambient.h"
#include "Engine/Audio/AudioClip.h"

namespace Vorlan::Engine {

/// One playing of a clip. It sounds for as long as someone holds it, and its controls work from the main thread at any time.
class Voice {
 public:
  /// Where in the clip it starts and after how long, in seconds. The speed changes the pitch too.
  struct Cue {
    double from = 0;
    double delay = 0;
    float speed = 1;
  };

  Voice(AudioClipPtr clip, const Cue& cue, float volume, bool loop);

  void SetVolume(float volume) { volume_ = volume; }
  void SetLoop(bool loop) { loop_ = loop; }

 private:
  friend class Mixer;

  void AddTo(std::span<float> stereo);

  AudioClipPtr clip_;
  std::atomic<float> volume_;
  std::atomic<bool> loop_;
  /// Frames of the clip a frame of the mixer.
  double step_;
  float gain_;
  double position_;
  std::size_t silence_;
};

/// Adds up the voices for the sound card. The game's logic never asks it what is playing: that follows the frame loop, so that a
/// run is the same with a sound card, without one, and in simulated time.
class Mixer : public Ambient<Mixer> {
 public:
  Mixer() = default;
  ~Mixer();

  /// Until this is called, or when there is no sound card, all is silent.
  void OpenDevice();
  void SetPaused(bool paused);

  void Add(const std::shared_ptr<Voice>& voice);

  /// Fills `stereo` with the next samples, left and right in turn. The device's thread calls it.
  void Mix(std::span<float> stereo);

 private:
  std::uint32_t device_ = 0;
  std::mutex mutex_;
  std::vector<std::weak_ptr<Voice>> voices_;
};

}  // namespace Vorlan::Engine
