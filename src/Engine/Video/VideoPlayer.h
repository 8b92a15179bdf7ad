#pragma once

#include <memory>

#include "Core/Reactive/Stream.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Ui/Image.h"
#include "Engine/Video/VideoClip.h"

namespace Vorlan::Engine {

class Voice;

/// Plays a video with its sound, into an image or behind all that a camera sees. It keeps time by the frame loop's unscaled
/// seconds, and decodes a frame only when that is drawn.
///
///     <Image component="VideoPlayer" clip="Movie/Sample" playOnAwake="true" loop="true"/>
class VideoPlayer final : public Drawable {
 public:
  [[nodiscard]] const VideoClipPtr& Clip() const { return clip_; }
  /// Stops what is playing.
  void SetClip(VideoClipPtr clip);

  /// The last of the two that was set holds. By default the target is the image on its own object.
  void SetTargetImage(Image* image);
  void SetTargetCamera(Camera* camera);

  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  [[nodiscard]] bool IsLooping() const { return loop_; }
  void SetLooping(bool loop) { loop_ = loop; }
  [[nodiscard]] float PlaybackSpeed() const { return speed_; }
  void SetPlaybackSpeed(float speed);
  /// From 0 to 1.
  void SetVolume(float volume);

  /// `OnPrepared` follows in the next update, also for a player that was prepared already.
  void Prepare() { isPreparing_ = *clip_ != nullptr; }
  [[nodiscard]] bool IsPrepared() const { return decoder_ != nullptr; }
  /// Goes on from a pause, or else starts from the beginning, and prepares first if need be.
  void Play();
  void Pause();
  /// Rewinds and lets go of what was prepared.
  void Stop();
  [[nodiscard]] bool IsPlaying() const { return isPlaying_; }

  [[nodiscard]] int Frame() const;
  void SetFrame(int frame);

  [[nodiscard]] Stream<> OnPrepared() const { return prepared_; }
  /// At the end of the clip, and of each round of a loop.
  [[nodiscard]] Stream<> OnLoopPointReached() const { return loopPointReached_; }

 private:
  void Awake() override;
  void OnDisable() override;
  void Update() override;
  [[nodiscard]] bool IsSeenBy(const Camera& camera) const override { return camera_.Get() == &camera; }
  void Draw(DrawList& list, const Affine& worldToScreen) override;

  void Advance(float seconds);
  void ShowFrame();
  void RestartSound();

  Field<VideoClipPtr> clip_{this, "clip"};
  Field<bool> playOnAwake_{this, "playOnAwake"};
  Field<bool> loop_{this, "loop"};
  Field<float> speed_{this, "speed", 1};
  Field<float> volume_{this, "volume", 1};
  Handle<Image> image_;
  Handle<Camera> camera_;
  std::shared_ptr<VideoDecoder> decoder_;
  std::shared_ptr<Voice> voice_;
  SpritePtr picture_;
  int shownFrame_ = -1;
  double time_ = 0;
  bool isPreparing_ = false;
  bool isPlaying_ = false;
  Subject<> prepared_;
  Subject<> loopPointReached_;
};

}  // namespace Vorlan::Engine
