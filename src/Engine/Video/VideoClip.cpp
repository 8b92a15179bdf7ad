/*
 * Reads a video's size, rate and length from its bytes once, and later turns single frames into
 * bitmaps. The decoder opens a reader of its own over the clip's bytes and keeps it between calls,
 * with next_ as the index of the frame that comes next.
 */
#include "Engine/Video/VideoClip.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include "Core/Log.h"
#include "Engine/Audio/MediaReader.h"
#include "Engine/Content/Resources.h"

namespace Vorlan::Engine {

VideoClip::VideoClip(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {
  const MediaReader reader(name_, file_, AVMEDIA_TYPE_VIDEO);
  if (!reader.Track()) Fail("{} has no picture.", name_);
  width_ = reader.Track()->codecpar->width;
  height_ = reader.Track()->codecpar->height;
  frameRate_ = av_q2d(reader.Track()->r_frame_rate);
  length_ = reader.Seconds();
  const bool isDrawable = std::min(width_, height_) > 0 && std::max(width_, height_) <= Bitmap::MaxSide;
  if (!isDrawable || !(frameRate_ > 0) || !(length_ > 0))
    Fail("{} has a size, frame rate or length that cannot be played.", name_);
  sound_ = std::make_shared<const AudioClip>(name_, file_);
}

void ParseValue(std::string_view text, VideoClipPtr& clip) {
  clip = Resources::Load<VideoClip>(text);
  if (!clip) Fail("there is no video {}", text);
}

VideoDecoder::VideoDecoder(VideoClipPtr clip) : clip_(std::move(clip)), converter_(nullptr, sws_freeContext) {}

VideoDecoder::~VideoDecoder() = default;

Bitmap VideoDecoder::Decode(int frame) {
  // The reader only goes forward. After Decode(5) next_ is 6, so asking for frame 5 again also
  // reopens the file and decodes from frame 0.
  if (!reader_ || frame < next_) {
    reader_ = std::make_unique<MediaReader>(clip_->name_, clip_->file_, AVMEDIA_TYPE_VIDEO);
    next_ = 0;
  }
  const AVFrame* decoded = nullptr;
  do {
    decoded = reader_->Next();
  } while (decoded && next_++ < frame);
  Bitmap bitmap(clip_->Width(), clip_->Height());
  if (!decoded) return bitmap;

  // sws_getCachedContext takes over the old context and either returns it or frees it, so
  // converter_ must release it first; otherwise it would be freed twice.
  converter_.reset(sws_getCachedContext(converter_.release(), decoded->width, decoded->height,
                                        static_cast<AVPixelFormat>(decoded->format), bitmap.width, bitmap.height,
                                        AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!converter_) Fail("{} has a pixel format that cannot be shown.", clip_->Name());

  // The converter writes past the end of a row, so it gets a padded frame of its own kind.
  const AvPtr<AVFrame, av_frame_free> converted(av_frame_alloc());
  reader_->Check(sws_scale_frame(converter_.get(), converted.get(), decoded));
  // Rows are copied one by one because linesize, the distance between rows in bytes, may be larger
  // than the width times four.
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(reinterpret_cast<const std::uint32_t*>(converted->data[0] + y * converted->linesize[0]), bitmap.width,
                bitmap.pixels.begin() + y * bitmap.width);
  }
  return bitmap;
}

}  // namespace Vorlan::Engine
