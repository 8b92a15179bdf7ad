#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan::Engine {

/// A whole sound, decoded. A sound of one channel keeps one, which the mixer plays on both sides, and a sound at a rate below the
/// mixer's keeps its own, which the mixer steps through more slowly: made twice as fast, it would take twice the memory for as
/// long as it is kept. Immutable.
class AudioClip {
 public:
  /// The mixer's rate, and the most that a clip keeps.
  static constexpr int SampleRate = 44100;
  /// The least that a clip keeps: a file below it is brought up to the mixer's.
  static constexpr int LeastRate = 8000;

  struct Sample {
    std::int16_t left = 0;
    std::int16_t right = 0;
  };

  /// Decodes a WAV, Ogg or FLAC file, or the sound of a video, which may have none. Fails on anything else.
  AudioClip(std::string name, std::string_view file);
  AudioClip(std::string name, const std::vector<Sample>& samples, int rate = SampleRate);

  /// The file's name, without folders or extension.
  [[nodiscard]] const std::string& Name() const { return name_; }
  /// In seconds.
  [[nodiscard]] float Length() const { return static_cast<float>(Frames()) / static_cast<float>(rate_); }
  /// Frames a second.
  [[nodiscard]] int Rate() const { return rate_; }
  /// How many samples each channel has.
  [[nodiscard]] std::size_t Frames() const { return samples_.size() / channels_; }
  /// Both sides of a frame as they are heard. One channel is heard on both at the loudness it has alone, as the sum of two
  /// equal powers: each side at the square root of a half.
  [[nodiscard]] Sample At(std::size_t frame) const {
    if (channels_ == 2) return {samples_[2 * frame], samples_[2 * frame + 1]};
    const auto side = static_cast<std::int16_t>(std::lround(samples_[frame] * std::numbers::sqrt2 / 2));
    return {side, side};
  }

 private:
  std::string name_;
  /// Interleaved, one or two channels.
  std::vector<std::int16_t> samples_;
  std::size_t channels_ = 2;
  int rate_ = SampleRate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound by its address.
void ParseValue(std::string_view text, AudioClipPtr& clip);

}  // namespace Vorlan::Engine
