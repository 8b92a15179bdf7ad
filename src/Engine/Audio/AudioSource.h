#pragma once

#include <memory>
#include <optional>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace Vorlan::Engine {

class Voice;

/// Plays one clip at a time. Its state follows the frame loop's unscaled seconds. It stops when it is switched off.
class AudioSource final : public Component {
 public:
  [[nodiscard]] const AudioClipPtr& Clip() const { return clip_; }
  /// Stops what is playing.
  void SetClip(AudioClipPtr clip);

  /// From 0 to 1.
  [[nodiscard]] float Volume() const { return volume_; }
  void SetVolume(float volume);
  [[nodiscard]] bool Mute() const { return mute_; }
  void SetMute(bool mute);
  /// Switched off while playing, the present round plays to its end.
  [[nodiscard]] bool Loop() const { return loop_; }
  void SetLoop(bool loop);

  /// Seconds into the clip. Set while stopped, it is where the next play starts.
  [[nodiscard]] float Time() const;
  void SetTime(float seconds);

  /// Starts anew, and does nothing without a clip.
  void Play() { PlayDelayed(0); }
  /// It counts as playing during the delay.
  void PlayDelayed(float seconds);
  void Stop();
  [[nodiscard]] bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
  void Begin(double position, double delay);
  [[nodiscard]] double Position() const;
  /// Real seconds, in which a voice's place is counted.
  [[nodiscard]] double Now() const { return Component::Loop().UnscaledTime(); }
  [[nodiscard]] float Gain() const { return mute_ ? 0 : *volume_; }

  Field<float> volume_{this, "volume", 1};
  Field<bool> mute_{this, "mute"};
  Field<bool> loop_{this, "loop"};
  AudioClipPtr clip_;
  float nextStart_ = 0;
  /// The position `from_` sounds at the frame loop's time `at_`; none while stopped.
  std::optional<double> at_;
  double from_ = 0;
  std::shared_ptr<Voice> voice_;
};

}  // namespace Vorlan::Engine
