/*
 * Moves a clock, time_, through a clip and derives the picture and the sound from it. Update first
 * creates the decoder, whose presence means prepared, and from then on advances the clock. A new
 * sprite is made when the frame number changes, and the voice is made anew at each jump in time,
 * speed or play state.
 */
#include "Engine/Video/VideoPlayer.h"

#include <cmath>
#include <limits>

#include "Engine/Audio/Mixer.h"
#include "Engine/Device/Platform.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Stage.h"

namespace Vorlan::Engine {
namespace {

/// One frame of a video, which is decoded when its pixels are needed.
class VideoFrame final : public Sprite {
 public:
  // The frame shares ownership of the decoder, so a sprite that an image still holds after Stop
  // can still be rasterised.
  VideoFrame(const VideoClip& clip, std::shared_ptr<VideoDecoder> decoder, int frame)
      : Sprite(clip.Name(), {static_cast<float>(clip.Width()), static_cast<float>(clip.Height())}),
        decoder_(std::move(decoder)),
        frame_(frame) {}

  [[nodiscard]] Raster Rasterise(float) const override { return {decoder_->Decode(frame_), {0, 0, Size().x, Size().y}}; }
  [[nodiscard]] bool IsScalable() const override { return false; }

 private:
  std::shared_ptr<VideoDecoder> decoder_;
  int frame_;
};

}  // namespace

VORLAN_COMPONENT(VideoPlayer);

void VideoPlayer::Awake() {
  SetSortingOrder(std::numeric_limits<int>::min());
  if (!image_ && !camera_) image_ = Object().GetComponent<Image>();
  if (playOnAwake_) Play();
}

void VideoPlayer::OnDisable() {
  Drawable::OnDisable();
  Stop();
}

void VideoPlayer::SetClip(VideoClipPtr clip) {
  Stop();
  clip_ = std::move(clip);
}

void VideoPlayer::SetTargetImage(Image* image) {
  image_ = image;
  camera_ = nullptr;
  if (image && picture_) image->SetSprite(picture_);
}

void VideoPlayer::SetTargetCamera(Camera* camera) {
  camera_ = camera;
  image_ = nullptr;
}

void VideoPlayer::SetPlaybackSpeed(float speed) {
  speed_ = speed > 0 ? speed : 0;
  RestartSound();
}

void VideoPlayer::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (voice_) voice_->SetVolume(volume_);
}

void VideoPlayer::Play() {
  if (!Clip() || std::exchange(isPlaying_, true)) return;
  if (time_ >= Clip()->Length()) time_ = 0;
  // Prepare only sets a flag, and RestartSound stays silent until there is a decoder. Update then
  // calls it again, so the sound starts together with the first picture.
  if (!IsPrepared()) Prepare();
  RestartSound();
}

void VideoPlayer::Pause() {
  isPlaying_ = false;
  voice_.reset();
}

void VideoPlayer::Stop() {
  Pause();
  isPreparing_ = false;
  decoder_.reset();
  picture_.reset();
  time_ = 0;
}

int VideoPlayer::Frame() const {
  if (!Clip()) return 0;
  const int last = std::max(RoundToInt(Clip()->Length() * Clip()->FrameRate()) - 1, 0);
  // SetFrame stores frame / rate, and multiplying that by the rate can land just below the whole
  // number. Without the allowance, the floor would give the frame before.
  constexpr double RoundingAllowance = 1e-3;
  return std::min(FloorToInt(time_ * Clip()->FrameRate() + RoundingAllowance), last);
}

void VideoPlayer::SetFrame(int frame) {
  if (!Clip()) return;
  time_ = Clamp(frame / Clip()->FrameRate(), 0, Clip()->Length());
  ShowFrame();
  RestartSound();
}

void VideoPlayer::Update() {
  if (std::exchange(isPreparing_, false)) {
    if (!decoder_) decoder_ = std::make_shared<VideoDecoder>(Clip());
    ShowFrame();
    RestartSound();
    prepared_.OnNext();
  } else if (isPlaying_) {
    Advance(Loop().UnscaledDeltaTime() * speed_);
  }
}

void VideoPlayer::Advance(float seconds) {
  time_ += seconds;
  const bool isAtEnd = time_ >= Clip()->Length();
  if (isAtEnd) {
    // Keeps the overshoot, so that a loop stays in time: in a clip of 10 seconds, 10.02 becomes
    // 0.02. Without looping, RestartSound below merely drops the voice.
    if (loop_) time_ = std::fmod(time_, Clip()->Length());
    isPlaying_ = loop_;
    RestartSound();
  }
  ShowFrame();
  // Raised last, when time, picture and sound are up to date, because a listener may itself call
  // Stop or SetClip.
  if (isAtEnd) loopPointReached_.OnNext();
}

void VideoPlayer::ShowFrame() {
  if (!decoder_ || (picture_ && shownFrame_ == Frame())) return;
  shownFrame_ = Frame();
  picture_ = std::make_shared<VideoFrame>(*Clip(), decoder_, shownFrame_);
  if (image_) image_->SetSprite(picture_);
}

void VideoPlayer::RestartSound() {
  voice_.reset();
  if (!isPlaying_ || !IsPrepared()) return;
  voice_ = std::make_shared<Voice>(Clip()->Sound(), Voice::Cue{.from = time_, .speed = speed_}, volume_, false);
  if (Platform* device = GetStage().Device()) device->Sounds().Add(voice_);
}

void VideoPlayer::Draw(DrawList& list, const Affine&) {
  if (!picture_) return;
  // The larger ratio makes the picture cover the screen and cuts off the rest: 1920x1080 on a
  // 1080x1920 screen gives 0.56 and 1.78, so the height fits and the sides are lost.
  const Vector2 ratio = Screen::Size() / picture_->Size();
  list.DrawSprite(*picture_, Rect::FromCenter(Screen::Size() / 2, picture_->Size() * std::max(ratio.x, ratio.y)), {});
}

}  // namespace Vorlan::Engine
