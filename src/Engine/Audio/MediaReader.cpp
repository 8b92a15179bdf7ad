/*
 * Decodes one track of a media file held in memory. FFmpeg pulls the bytes through `Read` and
 * `Seek`, which move `position_` over the view, and `Next` then feeds packets to the decoder until
 * a frame comes out. FFmpeg's errors go through `Check`, which turns them into a failure that
 * names the file.
 */
#include "Engine/Audio/MediaReader.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "Core/Log.h"

namespace Vorlan::Engine {
namespace {

constexpr int InputBufferSize = 32 << 10;
constexpr std::int64_t MaxPixels = 4094 * 4094;

}  // namespace

MediaReader::MediaReader(std::string name, std::string_view bytes, AVMediaType type) : name_(std::move(name)), bytes_(bytes) {
  av_log_set_level(AV_LOG_QUIET);
  OpenContainer();
  OpenTrack(type);
}

void MediaReader::OpenContainer() {
  input_.reset(avio_alloc_context(
      static_cast<std::uint8_t*>(av_malloc(InputBufferSize)), InputBufferSize, 0, this,
      [](void* self, std::uint8_t* buffer, int size) { return static_cast<MediaReader*>(self)->Read(buffer, size); }, nullptr,
      [](void* self, std::int64_t offset, int origin) { return static_cast<MediaReader*>(self)->Seek(offset, origin); }));
  AVFormatContext* format = avformat_alloc_context();
  format->pb = input_.get();
  // Allocated with FFmpeg's own function, since the context frees the string along with itself.
  format->format_whitelist = av_strdup("wav,ogg,flac,mov,matroska");
  Check(avformat_open_input(&format, nullptr, nullptr, nullptr));  // Frees the context when it fails.
  format_.reset(format);
  Check(avformat_find_stream_info(format, nullptr));
}

void MediaReader::OpenTrack(AVMediaType type) {
  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(format_.get(), type, -1, -1, &decoder, 0);
  // A missing track is no failure: `track_` stays null, and `Next` returns null at once.
  if (index == AVERROR_STREAM_NOT_FOUND) return;
  Check(index);
  track_ = format_->streams[index];
  codec_.reset(avcodec_alloc_context3(decoder));
  codec_->max_pixels = MaxPixels;
  Check(avcodec_parameters_to_context(codec_.get(), track_->codecpar));
  Check(avcodec_open2(codec_.get(), decoder, nullptr));
}

// Asks the decoder first and sends a packet only when it wants more, as one packet may give
// several frames or none. Packets of other tracks are dropped. At the end of the file a null
// packet makes the decoder hand out the frames it still holds, before it reports its own end.
const AVFrame* MediaReader::Next() {
  while (track_) {
    const int received = avcodec_receive_frame(codec_.get(), frame_.get());
    if (received == AVERROR_EOF) break;
    if (received != AVERROR(EAGAIN)) {
      Check(received);
      return frame_.get();
    }
    av_packet_unref(packet_.get());
    const bool isAtEnd = av_read_frame(format_.get(), packet_.get()) < 0;
    if (isAtEnd || packet_->stream_index == track_->index)
      Check(avcodec_send_packet(codec_.get(), isAtEnd ? nullptr : packet_.get()));
  }
  return nullptr;
}

void MediaReader::Check(int result) const {
  if (result >= 0) return;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
  av_strerror(result, reason.data(), reason.size());
  Fail("{} cannot be decoded: {}", name_, reason.data());
}

void MediaReader::FreeInput(AVIOContext** input) {
  // Freed through the context, since FFmpeg may have replaced the buffer first given to it, and
  // freeing the context leaves the buffer alone.
  av_free((*input)->buffer);
  avio_context_free(input);
}

int MediaReader::Read(std::uint8_t* buffer, int size) {
  if (position_ >= std::ssize(bytes_)) return AVERROR_EOF;
  const auto count = static_cast<int>(bytes_.copy(reinterpret_cast<char*>(buffer), size, position_));
  position_ += count;
  return count;
}

std::int64_t MediaReader::Seek(std::int64_t offset, int origin) {
  // FFmpeg asks for the total size this way, and the position must not move.
  if (origin == AVSEEK_SIZE) return std::ssize(bytes_);
  if ((origin & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
  return position_ = offset;
}

}  // namespace Vorlan::Engine
