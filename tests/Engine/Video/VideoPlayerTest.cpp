/*
 * Plays a short sample clip by stepping the host's clock, and judges it by the frame number, the
 * order of events gathered in one string, and one pixel that is bright only when the sun is up.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Video/VideoPlayer.h"
#include "Support/Screen/EngineTest.h"

namespace Vorlan::Engine {
namespace {

/// The sample lasts three seconds, in which the sun rises to the middle of a dark sky.
class VideoPlayerTest : public Testing::EngineTest {
 protected:
  VideoPlayerTest() {
    player_.OnPrepared().Subscribe(lifetime_, [this] { events_ += "prepared "; });
    player_.OnLoopPointReached().Subscribe(lifetime_, [this] { events_ += "end "; });
  }

  bool ShowsTheSun() { return host_.Screenshot().At(667, 310).r > 0.9f; }

  VideoPlayer& player_ =
      Build<VideoPlayer>(R"(<Canvas><Image anchor="fill" component="VideoPlayer" clip="Movie/Sample"/></Canvas>)");
  std::string events_;
};

TEST_F(VideoPlayerTest, PreparesPlaysPausesAndEndsOnce) {
  player_.SetPlaybackSpeed(2);
  player_.Play();
  Step();
  // Half a second at double speed is one second of film, which is frame 30. The five seconds after
  // the pause must add nothing.
  host_.Step(0.5f);
  player_.Pause();
  host_.Step(5);
  EXPECT_EQ(player_.Frame(), 30);
  player_.Play();
  host_.Step(5);
  Step();
  EXPECT_FALSE(player_.IsPlaying());
  EXPECT_EQ(events_, "prepared end ");
  // The last picture stays after the end.
  EXPECT_TRUE(ShowsTheSun());
}

TEST_F(VideoPlayerTest, LoopsBehindWhatACameraSees) {
  player_.SetTargetCamera(&Build<Camera>("<Camera/>"));
  player_.SetLooping(true);
  player_.Play();
  Step();
  host_.Step(2.8f);
  EXPECT_TRUE(ShowsTheSun());
  // 2.8 + 0.3 = 3.1 seconds, so the clip has begun again and the sky is dark. The end is reported
  // although the clip loops.
  host_.Step(0.3f);
  EXPECT_FALSE(ShowsTheSun());
  EXPECT_TRUE(player_.IsPlaying());
  EXPECT_EQ(events_, "prepared end ");
}

TEST(VideoClip, ATruncatedFileIsAnError) {
  const std::string file = Assets::Read("Movie/Sample.mp4").value();
  // The constructor itself has to throw, before anything is played.
  EXPECT_THROW(VideoClip("Half", file.substr(0, file.size() / 2)), Failure);
}

}  // namespace
}  // namespace Vorlan::Engine
