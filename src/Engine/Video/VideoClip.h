#pragma once

#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Picture.h"

struct SwsContext;

namespace Vorlan::Engine {

class MediaReader;

/// A short MP4 or WebM video at a constant frame rate, held in memory as its file. Immutable.
class VideoClip {
 public:
  /// Fails when the file is no video.
  VideoClip(std::string name, std::string file);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return height_; }
  [[nodiscard]] double FrameRate() const { return frameRate_; }
  /// In seconds.
  [[nodiscard]] double Length() const { return length_; }
  /// Of length 0 for a silent video.
  [[nodiscard]] const AudioClipPtr& Sound() const { return sound_; }

 private:
  friend class VideoDecoder;

  std::string name_;
  std::string file_;
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 0;
  double length_ = 0;
  AudioClipPtr sound_;
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

/// A video by its address.
void ParseValue(std::string_view text, VideoClipPtr& clip);

/// Turns a clip's frames into pixels. It is fast going forward, and starts over to go back.
class VideoDecoder {
 public:
  explicit VideoDecoder(VideoClipPtr clip);
  ~VideoDecoder();

  /// Transparent past the last frame. Fails on damaged data.
  Bitmap Decode(int frame);

 private:
  VideoClipPtr clip_;
  std::unique_ptr<MediaReader> reader_;
  std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter_;
  int next_ = 0;
};

}  // namespace Vorlan::Engine
