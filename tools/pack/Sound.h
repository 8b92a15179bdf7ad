#pragma once

#include <span>

#include "Engine/Audio/AudioClip.h"

namespace Vorlan::Pack {

/// Made sounds are mono, at this rate, with 16 bits a sample.
inline constexpr int SoundSampleRate = 22050;
/// Every made sound, music and effect alike, is brought to this loudness, in decibels of full scale.
inline constexpr float SoundTargetDecibels = -18;

/// How loud a sound seems, as a level from 0 to 1: the mean power of its loudest moments.
float SoundLoudness(std::span<const float> samples);
/// The same for a clip as the game decodes it, in decibels of full scale. The decoder spreads a mono sound over both channels at
/// half the power each, so a made sound comes out 3 dB below the target.
float DecibelsOf(const Engine::AudioClip& clip);

}  // namespace Vorlan::Pack
