#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <string>
#include <string_view>

namespace Vorlan::Engine {

template <auto Free>
struct FreeByAddress {
  void operator()(auto* object) const { Free(&object); }
};

/// Owns an FFmpeg object, whose free function takes the pointer's address.
template <class T, auto Free>
using AvPtr = std::unique_ptr<T, FreeByAddress<Free>>;

/// Decodes one track of a sound or video file in memory, with FFmpeg. It reads only plain containers, none of which can name
/// another file or an address.
class MediaReader {
 public:
  /// `bytes` must outlive the reader. Fails, with `name` in the message, when they are no such file.
  MediaReader(std::string name, std::string_view bytes, AVMediaType type);
  MediaReader(const MediaReader&) = delete;
  MediaReader& operator=(const MediaReader&) = delete;

  /// Null when the file has no track of the type.
  [[nodiscard]] const AVStream* Track() const { return track_; }
  [[nodiscard]] double Seconds() const { return static_cast<double>(format_->duration) / AV_TIME_BASE; }

  /// The next frame, valid until the next call; null at the end. Fails on damaged data.
  const AVFrame* Next();

  /// Fails on a negative result of FFmpeg.
  void Check(int result) const;

 private:
  static void FreeInput(AVIOContext** input);
  int Read(std::uint8_t* buffer, int size);
  std::int64_t Seek(std::int64_t offset, int origin);
  void OpenContainer();
  void OpenTrack(AVMediaType type);

  std::string name_;
  std::string_view bytes_;
  std::int64_t position_ = 0;
  AvPtr<AVIOContext, FreeInput> input_;
  AvPtr<AVFormatContext, avformat_close_input> format_;
  AvPtr<AVCodecContext, avcodec_free_context> codec_;
  AvPtr<AVPacket, av_packet_free> packet_{av_packet_alloc()};
  AvPtr<AVFrame, av_frame_free> frame_{av_frame_alloc()};
  const AVStream* track_ = nullptr;
};

}  // namespace Vorlan::Engine
