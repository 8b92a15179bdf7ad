#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan::Engine {

/// A whole sound, decoded into the mixer's format. Immutable.
class AudioClip {
 public:
  static constexpr int SampleRate = 44100;

  struct Sample {
    std::int16_t left = 0;
    std::int16_t right = 0;
  };

  /// Decodes a WAV, Ogg or FLAC file, or the sound of a video, which may have none. Fails on anything else.
  AudioClip(std::string name, std::string_view file);
  AudioClip(std::string name, std::vector<Sample> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

  /// The file's name, without folders or extension.
  [[nodiscard]] const std::string& Name() const { return name_; }
  /// In seconds.
  [[nodiscard]] float Length() const { return static_cast<float>(samples_.size()) / SampleRate; }
  [[nodiscard]] std::span<const Sample> Samples() const { return samples_; }

 private:
  std::string name_;
  std::vector<Sample> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A sound by its address.
void ParseValue(std::string_view text, AudioClipPtr& clip);

}  // namespace Vorlan::Engine
