/*
 * Drives the sound manager frame by frame with a loader that makes silent clips in memory. A test
 * asks for a sound, steps until the loader has answered, then looks at the audio sources below one
 * host object to see what plays. The loader's list of paths tells a clip that was loaded from one
 * taken from the cache. Clips last five seconds and fades one, so waits of 5.1 and 1.1 seconds
 * outlast them.
 */
#include "Engine/Storage/Preferences.h"
#include "Support/Screen/EngineTest.h"
#include "Support/Screen/Roots.h"
#include "ZqLibrary/Sound/SoundManager.h"

namespace Vorlan::ZqLibrary::Sound {
namespace {

using Testing::NewRoot;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Makes a clip of five seconds in the next frame, except for a path that begins with "missing".
struct NextFrameLoader final : ISoundLoader {
  void Load(Lifetime& lifetime, const std::string& path, OnFinish onFinish) override {
    loads.push_back(path);
    // The path and the callback are copied, as this runs after Load has returned.
    Frames::After(1).Subscribe(lifetime, [=] {
      if (path.starts_with("missing")) return onFinish(nullptr);
      const std::vector<AudioClip::Sample> samples(5 * AudioClip::SampleRate);
      onFinish(std::make_shared<AudioClip>(std::string(SoundBase::GetFileName(path)), samples));
    });
  }

  std::vector<std::string> loads;
};

class Sounds : public Testing::EngineTest {
 protected:
  // One second for either fade: 0.25 seconds in, the old music is at 0.75 and the new at 0.25.
  Sounds() { fades_.Initialize(1, 1); }

  // Returns the source that plays the music, whether newly started or already playing. The path
  // must be one that loads: the callback fills a local within the one step, and without a start
  // there would be no source to return.
  AudioSource& PlayMusic(const std::string& path, BgmOptions options = {}) {
    Handle<AudioSource> source;
    options.PlayStarted = [&](AudioSource& started) { source = started; };
    bgm_.Play(path, options);
    Step();
    return *source;
  }

  std::vector<AudioSource*> Playing() {
    // Takes in the host's own sources as well as the one-shot player's below it.
    auto sources = object_.GetComponentsInChildren<AudioSource>();
    std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
    return sources;
  }

  std::vector<std::string> Heard() {
    std::vector<std::string> names;
    for (const AudioSource* source : Playing()) names.push_back(source->Clip()->Name());
    return names;
  }

  SceneObject& object_ = NewRoot("Host");
  SoundFadeController& fades_ = object_.AddComponent<SoundFadeController>();
  std::shared_ptr<NextFrameLoader> loader_ = std::make_shared<NextFrameLoader>();
  // Must follow the host, the fades and the loader, which its construction uses.
  SoundManager manager_{object_, Preferences::Current(), {.MaxPoolCount = 3}, {.MaxPoolCount = 2}, fades_, loader_};
  SoundBgm& bgm_ = manager_.Bgm();
  SoundSe& se_ = manager_.Se();
};

TEST_F(Sounds, MusicCrossFadesAndIsReleasedOnceItHasStopped) {
  // A start past the end wraps round: 12 seconds into a clip of five is 2.
  AudioSource& a = PlayMusic("Bgm/A", {.StartTime = 12});
  EXPECT_NEAR(bgm_.CurrentTime(), 2, 0.05);
  EXPECT_TRUE(bgm_.IsPlaying("Bgm/A"));
  EXPECT_EQ(&PlayMusic("Bgm/A"), &a);
  EXPECT_GT(bgm_.CurrentTime(), 2) << "It must not start over.";

  AudioSource& b = PlayMusic("Bgm/B", {.IsFadeIn = true});
  StepSeconds(0.25F);
  EXPECT_NEAR(a.Volume(), 0.75, 0.03);
  EXPECT_NEAR(b.Volume(), 0.25, 0.03);
  StepSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("B"));
  EXPECT_EQ(b.Volume(), 1);

  // A's fade-out of one second ended within the 1.25 above, so its clip was let go and must load
  // again.
  PlayMusic("Bgm/A");
  EXPECT_THAT(loader_->loads, ElementsAre("Bgm/A", "Bgm/B", "Bgm/A"));
}

TEST_F(Sounds, WhileMusicLoadsOtherRequestsAreDroppedAndAStopHoldsUntilTheNext) {
  bgm_.Play("A");
  bgm_.Play("B");
  Step(2);
  EXPECT_THAT(Heard(), ElementsAre("A"));

  bgm_.Play("C");
  // The stop comes while C loads, and C must not start once it is there.
  bgm_.Stop(false);
  Step(2);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(bgm_.BgmName(), "");

  // A request dropped while music loads undoes a stop that came before it, as an empty one does.
  for (const auto& [loading, next] : {std::pair("D", "F"), std::pair("E", "")}) {
    bgm_.Play(loading);
    bgm_.Stop(false);
    bgm_.Play(next);
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre(loading)) << next;
    bgm_.Stop(false);
  }

  // A failed load must end the loading state, or E would be dropped like B above.
  bgm_.Play("missing");
  Step();
  PlayMusic("E");
  EXPECT_EQ(bgm_.BgmName(), "E");
}

TEST_F(Sounds, AFinishedFadeInIsForgotten) {
  AudioSource& source = PlayMusic("A");
  int fadedIn = 0;
  int fadedOut = 0;
  bgm_.FadeIn(1, [&] { ++fadedIn; });
  StepSeconds(1.1F);
  // Were the finished fade-in still at work, it would lift the volume above 0.2 again.
  bgm_.UpdateVolume(0.2F);
  bgm_.Stop(true, [&] { ++fadedOut; });
  Step();
  EXPECT_LE(source.Volume(), 0.2F);
  StepSeconds(1.1F);
  EXPECT_EQ(std::pair(fadedIn, fadedOut), std::pair(1, 1));
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sounds, WhatWasStartedForOldMusicLeavesTheNewAlone) {
  PlayMusic("A");
  PlayMusic("B");
  // A's first source is still fading out here, so its clip is cached and not loaded twice.
  PlayMusic("A");
  StepSeconds(1.5F);
  bgm_.PreLoad(lifetime_, "A", {}, {});
  EXPECT_THAT(loader_->loads, ElementsAre("A", "B")) << "A clip stays cached while any source plays it.";

  bgm_.Stop(true);
  Step(5);
  AudioSource& source = PlayMusic("A", {.IsFadeOut = false});
  // The 1.5 seconds below outlast either fade-out, so one left running would have stopped the
  // source by then.
  bgm_.Stop(true);
  PlayMusic("A", {.IsFadeOut = false});
  StepSeconds(1.5F);
  EXPECT_TRUE(source.IsPlaying()) << "The source's old fade-out must not stop it.";
  EXPECT_EQ(source.Volume(), 1);
}

TEST_F(Sounds, VolumesAreStoredAndReadWithoutMusic) {
  EXPECT_EQ(bgm_.Volume(), 1);
  bgm_.UpdateVolume(0.5F);
  se_.UpdateMute(true);
  EXPECT_EQ(bgm_.Volume(), 0.5F);
  EXPECT_EQ(Preferences::Current().GetFloat("SoundBgmVolumeVolume"), 0.5F);
  EXPECT_EQ(Preferences::Current().GetInt("SoundSeVolumeMute"), 1);
  EXPECT_TRUE(SoundVolume(Preferences::Current(), SoundVolumeSaveData::SeSaveKey).IsMute());

  se_.Play("Pooled");
  se_.Play("Shot", {}, true);
  Step();
  ASSERT_THAT(Heard(), ElementsAre("Pooled", "Shot"));
  EXPECT_TRUE(Playing()[0]->Mute());
  // A pooled source is muted by its flag, a one-shot by a volume of 0.
  EXPECT_EQ(Playing()[1]->Volume(), 0);
}

TEST_F(Sounds, PreloadingAnswersOnce) {
  std::vector<std::string> answers;
  const auto preload = [&](Lifetime& lifetime, const std::vector<std::string>& paths) {
    se_.PreLoad(
        lifetime, paths, [&] { answers.emplace_back("done"); },
        [&](const std::string& message, const auto& failed) { answers.push_back(fmt::format("{} {}", message, failed.size())); });
  };
  preload(lifetime_, {});
  preload(lifetime_, {"A", "B"});
  // Two of three fail, which gives one answer that names both, not one for each.
  preload(lifetime_, {"missing1", "C", "missing2"});
  {
    // Ends before the loader's next frame, so D brings neither answer.
    Lifetime gone;
    preload(gone, {"D"});
  }
  Step(2);
  EXPECT_THAT(answers, ElementsAre("done", "done", "Failed to load some audio clips. 2"));
}

TEST_F(Sounds, AnEffectRestartsAVoiceDoesNotAndAFullPoolPlaysNothing) {
  int started = 0;
  const auto playBoth = [&] {
    se_.Play("Se/Hit", [&] { ++started; });
    manager_.Voice().Play("Voice/Cry", [&] { ++started; });
    Step();
  };
  playBoth();
  StepSeconds(1);
  playBoth();
  ASSERT_THAT(Heard(), ElementsAre("Hit", "Cry"));
  EXPECT_LT(Playing()[0]->Time(), 0.1F);
  EXPECT_GT(Playing()[1]->Time(), 1);
  // Two starts for Hit and one for Cry, whose second request only let it go on.
  EXPECT_EQ(started, 3);

  se_.Play("Second");
  se_.Play("Third", [&] { ++started; }, true);
  Step();
  // Sounds are matched by file name, so the folder may differ.
  se_.Stop("Other/Hit");
  EXPECT_THAT(Heard(), UnorderedElementsAre("Cry", "Second"));
  EXPECT_EQ(started, 3);

  manager_.ClearPoolAudioClip();
  Step();
  EXPECT_THAT(object_.GetComponents<AudioSource>(), IsEmpty());
}

TEST_F(Sounds, OneShotsAreSpreadOverFramesAndOverlapFiveTimes) {
  // Cached beforehand, so loading does not shift the frames counted below.
  se_.PreLoad(lifetime_, "Se/Hit", {}, {});
  Step();
  for (int i = 0; i < 3; ++i) se_.Play("Se/Hit", {}, true);
  Step();
  EXPECT_EQ(Playing().size(), 1U);
  Step();
  EXPECT_EQ(Playing().size(), 2U);
  // The third request never sounds: five more frames add no play.
  Step(5);
  EXPECT_EQ(Playing().size(), 2U);

  for (int i = 0; i < 6; ++i, Step(3)) se_.Play("Se/Hit", {}, true);
  // StopAll leaves one-shots alone, so the 2 already playing and 6 more requests still show the
  // limit of five.
  se_.StopAll();
  EXPECT_EQ(Playing().size(), 5U);

  StepSeconds(5.1F);
  SceneObject& player = *object_.Find("OneShotPlayer");
  EXPECT_EQ(player.Child(0).Name(), "UnUsed");
  EXPECT_FALSE(player.Require<OneShotPlayer>().Enabled());
  se_.Play("Se/Other", {}, true);
  Step();
  // The finished one-shot's child is taken again rather than a second one made.
  EXPECT_EQ(player.ChildCount(), 1);
  EXPECT_THAT(Heard(), ElementsAre("Other"));
}

TEST_F(Sounds, APoolFindsItsSourcesByClipAndGivesNewOnesItsVolumeButNotItsMute) {
  AudioSourcePool pool(object_, 2);
  const auto clip = [](const std::string& name) {
    return std::make_shared<AudioClip>(name, std::vector<AudioClip::Sample>(AudioClip::SampleRate));
  };
  EXPECT_FALSE(pool.IsPlaying());
  pool.SetVolume(0.25F);
  pool.SetMute(true);
  AudioSource& first = *pool.GetFreeSource();
  EXPECT_EQ(first.Volume(), 0.25F);
  EXPECT_FALSE(first.Mute());
  first.SetClip(clip("Hit"));
  EXPECT_EQ(pool.Get("Hit"), &first) << "A silent source is found by its clip as well.";
  EXPECT_FALSE(pool.IsPlaying());
  first.Play();
  AudioSource& second = *pool.GetFreeSource();
  second.SetClip(clip("Cry"));
  second.Play();
  // Both of the pool's two sources are playing, so there is none to hand out.
  EXPECT_EQ(pool.GetFreeSource(), nullptr);
  EXPECT_EQ(pool.Get("Other"), nullptr);
  EXPECT_TRUE(pool.IsPlaying());

  pool.SetVolume(0.5F);
  EXPECT_EQ(first.Volume(), 0.5F);
  EXPECT_EQ(second.Volume(), 0.5F);
  pool.Stop("Hit");
  EXPECT_FALSE(pool.IsPlaying("Hit"));
  EXPECT_EQ(pool.GetFreeSource(), &first);
  pool.StopAll();
  EXPECT_FALSE(pool.IsPlaying());
}

TEST_F(Sounds, AnEffectsVolumeReachesItWhilePlayingAndItsLoopEndsWithThePlay) {
  se_.Play("Se/Alarm");
  Step();
  ASSERT_THAT(Heard(), ElementsAre("Alarm"));
  AudioSource& alarm = *Playing()[0];
  alarm.SetLoop(true);
  se_.UpdateVolume(0.4F);
  EXPECT_EQ(alarm.Volume(), 0.4F);
  se_.StopLoop("Se/Other");
  EXPECT_TRUE(alarm.Loop());
  se_.StopLoop("Se/Alarm");
  EXPECT_FALSE(alarm.Loop());
  EXPECT_TRUE(alarm.IsPlaying()) << "The play under way is not cut short.";
  // Longer than the clip, so a loop still set would be heard.
  StepSeconds(5.1F);
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace Vorlan::ZqLibrary::Sound
