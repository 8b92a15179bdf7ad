/*
 * Builds a WAV file in memory from nested chunks, the inner ones first, since each chunk starts
 * with the size of its body.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Vorlan::Testing {

/// A mono WAV file whose samples all have one level.
inline std::string SampleWav(float seconds, std::int16_t level = 0, int rate = 22050) {
  // The argument's type sets the field's width, and the bytes keep the machine's order, which is
  // WAV's on a little-endian one.
  const auto bytesOf = [](auto number) { return std::string(reinterpret_cast<const char*>(&number), sizeof number); };
  const auto chunk = [&](const char* tag, const std::string& body) {
    return tag + bytesOf(static_cast<std::uint32_t>(body.size())) + body;
  };
  std::string samples;
  for (int i = 0; i < static_cast<int>(seconds * static_cast<float>(rate)); ++i) samples += bytesOf(level);
  const std::string pcmMono = bytesOf(std::int16_t{1}) + bytesOf(std::int16_t{1});
  // Each sample takes 2 bytes, so a rate of 22050 gives 44100 bytes a second.
  const std::string format = pcmMono + bytesOf(rate) + bytesOf(rate * 2) + bytesOf(std::int16_t{2}) + bytesOf(std::int16_t{16});
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

}  // namespace Vorlan::Testing
