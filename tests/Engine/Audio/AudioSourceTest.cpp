#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Support/Logs/Logs.h"
#include "Support/Samples/SampleSounds.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

class AudioSourceTest : public Testing::EngineTest {
 protected:
  static constexpr float FullScale = 32768;

  /// The level of the last sample of so many seconds of output.
  static float Hear(float seconds) {
    std::vector<float> stereo(2 * RoundToInt(seconds * AudioClip::SampleRate));
    Mixer::Current().Mix(stereo);
    return stereo.back();
  }

  /// One second at half of full scale.
  AudioClipPtr clip_ =
      std::make_shared<const AudioClip>("Tone", std::vector<AudioClip::Sample>(AudioClip::SampleRate, {16384, 16384}));
  AudioSource& source_ = Build<AudioSource>("<AudioSource/>");
};

TEST_F(AudioSourceTest, FollowsUnscaledTimeAndCountsADelayAsPlaying) {
  FrameLoop::Current().SetTimeScale(0);
  source_.SetClip(clip_);
  source_.SetTime(0.25f);
  source_.PlayDelayed(0.5f);
  host_.Step(0.4f);
  EXPECT_TRUE(source_.IsPlaying());
  EXPECT_FLOAT_EQ(source_.Time(), 0.25f);
  host_.Step(0.6f);
  EXPECT_FLOAT_EQ(source_.Time(), 0.75f);
  host_.Step(0.3f);
  EXPECT_FALSE(source_.IsPlaying());
  source_.SetLoop(true);
  EXPECT_FALSE(source_.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopThatIsSwitchedOffEndsItsRound) {
  source_.SetClip(clip_);
  source_.SetLoop(true);
  source_.Play();
  host_.Step(2.5f);
  EXPECT_EQ(Hear(2.5f), 0.5f);
  source_.SetLoop(false);
  host_.Step(0.4f);
  EXPECT_TRUE(source_.IsPlaying());
  host_.Step(0.2f);
  EXPECT_FALSE(source_.IsPlaying());
  EXPECT_EQ(Hear(0.6f), 0);
}

TEST_F(AudioSourceTest, IsHeardAfterItsDelayAtItsVolumeUntilSwitchedOff) {
  source_.SetClip(clip_);
  source_.SetVolume(0.5f);
  source_.PlayDelayed(0.2f);
  EXPECT_EQ(Hear(0.1f), 0);
  EXPECT_EQ(Hear(0.2f), 0.25f);
  source_.SetMute(true);
  EXPECT_NEAR(Hear(0.1f), 0, 1e-3);
  source_.SetMute(false);
  source_.SetActive(false);
  EXPECT_EQ(Hear(0.1f), 0);
}

TEST_F(AudioSourceTest, PlaysOnWithoutASoundCard) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  Mixer::Current().OpenDevice();
  EXPECT_TRUE(Testing::WasLogged("Playing without sound"));
  source_.SetClip(clip_);
  source_.Play();
  EXPECT_TRUE(source_.IsPlaying());
}

/// A clip slower than the mixer is stepped through at its own rate, running straight from each of its frames to the next.
TEST_F(AudioSourceTest, AClipBelowTheMixersRateLastsItsLengthAndRunsBetweenItsFrames) {
  constexpr int Rate = AudioClip::SampleRate / 4;
  std::vector<AudioClip::Sample> ramp;
  for (std::int16_t level = 0; level < 8000; level += 4) ramp.push_back({level, static_cast<std::int16_t>(-level)});
  source_.SetClip(std::make_shared<const AudioClip>("Ramp", ramp, Rate));
  EXPECT_FLOAT_EQ(source_.Clip()->Length(), 2000.0f / Rate);
  source_.Play();
  std::vector<float> stereo(2 * 4 * (ramp.size() + 1));
  Mixer::Current().Mix(stereo);
  EXPECT_FLOAT_EQ(stereo[2 * 5], 5 / FullScale) << "a quarter of the way from its second frame to its third";
  EXPECT_FLOAT_EQ(stereo[2 * 5 + 1], -5 / FullScale);
  EXPECT_NE(stereo[2 * 4 * ramp.size() - 2], 0) << "its last frame is heard for as long as the others";
  EXPECT_EQ(stereo[2 * 4 * ramp.size()], 0) << "and then it has ended";
}

TEST(AudioClip, DecodesToTheMixersFormatOrFails) {
  const AudioClip clip("Tone", Testing::SampleWav(0.5f, 10000));
  EXPECT_NEAR(clip.Length(), 0.5f, 0.002f);
  // A sound of one channel is heard on both sides at the square root of a half, so that the two powers add up to its own.
  EXPECT_EQ(clip.At(1000).left, 7071);
  EXPECT_EQ(clip.At(1000).right, 7071);
  // A file keeps its rate, up to the mixer's; one above it is brought down to it.
  EXPECT_EQ(clip.Rate(), 22050);
  const AudioClip fast("Fast", Testing::SampleWav(0.5f, 10000, 96000));
  EXPECT_EQ(fast.Rate(), AudioClip::SampleRate);
  EXPECT_NEAR(fast.Length(), 0.5f, 0.002f);
  for (const char* file : {"", "RIFFnonsense", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/passwd\n"}) {
    EXPECT_THROW(AudioClip("Bad", file), Failure) << file;
  }
}

}  // namespace
}  // namespace Vorlan::Engine
