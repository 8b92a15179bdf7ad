extern "C" {
#include <libswscale/swscale.h>
}

#include <map>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Audio/MediaReader.h"
#include "Engine/Graphics/Owned.h"
#include "Engine/Graphics/Sprite.h"
#include "pack/Generator.h"

namespace Vorlan::Pack {
namespace {

using namespace Engine;

constexpr int FrameRate = 30;
// The scale runs backwards: a lower number means finer pictures and a larger file.
constexpr int Quantiser = 3;

// FFmpeg reports failure as a negative number; other results, such as the count of converted rows,
// pass.
void Check(int result) {
  if (result < 0) Fail("the video encoder failed with code {}", result);
}

/// Encodes pictures of one size into an MP4 file in memory.
class VideoEncoder {
 public:
  VideoEncoder(int width, int height) {
    // YUV420P stores colour at half the width and half the height, so odd sizes don't divide.
    if (width % 2 != 0 || height % 2 != 0) Fail("a movie's width and height must be even");
    av_log_set_level(AV_LOG_QUIET);
    codec_->width = width;
    codec_->height = height;
    codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    codec_->time_base = {1, FrameRate};
    codec_->gop_size = 10 * FrameRate;
    // Has to be set before the codec is opened. The global header keeps the codec's setup data
    // apart from the packets, where MP4 expects it.
    codec_->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    codec_->global_quality = Quantiser * FF_QP2LAMBDA;
    Check(avcodec_open2(codec_.get(), nullptr, nullptr));
    converter_.reset(
        sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, codec_->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr));

    file_->oformat = av_guess_format("mp4", nullptr, nullptr);
    file_->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* track = avformat_new_stream(file_.get(), nullptr);
    track->time_base = codec_->time_base;
    // Copied after opening, which is when the encoder has filled in its setup data.
    Check(avcodec_parameters_from_context(track->codecpar, codec_.get()));
    Check(avio_open_dyn_buf(&file_->pb));
    Check(avformat_write_header(file_.get(), nullptr));
  }

  // Expects the size given to the constructor, for which the converter and the frames are set up.
  void Add(const Bitmap& bitmap) {
    const AvPtr<AVFrame, av_frame_free> frame(av_frame_alloc());
    frame->width = codec_->width;
    frame->height = codec_->height;
    frame->format = codec_->pix_fmt;
    frame->quality = codec_->global_quality;
    frame->pts = frames_++;
    Check(av_frame_get_buffer(frame.get(), 0));
    // The converter reads a little past the last row.
    std::vector<std::uint32_t> padded = bitmap.pixels;
    padded.resize(padded.size() + AV_INPUT_BUFFER_PADDING_SIZE);
    const std::uint8_t* const planes[4] = {reinterpret_cast<const std::uint8_t*>(padded.data())};
    const int strides[4] = {bitmap.width * 4};
    Check(sws_scale(converter_.get(), planes, strides, 0, codec_->height, frame->data, frame->linesize));
    Encode(frame.get());
  }

  // Ends the file, so it is called once, after the last `Add`. The null frame makes the encoder
  // hand over packets it still holds, which must be written before the trailer.
  std::string Finish() {
    Encode(nullptr);
    Check(av_write_trailer(file_.get()));
    std::uint8_t* bytes = nullptr;
    const int size = avio_close_dyn_buf(std::exchange(file_->pb, nullptr), &bytes);
    // FFmpeg allocated the buffer, so `av_free` releases it, after the returned string has copied
    // it.
    const Owned<std::uint8_t, av_free> owner(bytes);
    return {bytes, bytes + size};
  }

 private:
  void Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(codec_.get(), frame));
    const AvPtr<AVPacket, av_packet_free> packet(av_packet_alloc());
    // One frame may yield no packet or several, so this drains until the encoder has none ready.
    while (avcodec_receive_packet(codec_.get(), packet.get()) == 0) {
      packet->duration = 1;
      // Writing the header may change the track's time base. If it became 1/15360, a frame's
      // duration of 1 would turn into 512.
      av_packet_rescale_ts(packet.get(), codec_->time_base, file_->streams[0]->time_base);
      Check(av_interleaved_write_frame(file_.get(), packet.get()));
    }
  }

  AvPtr<AVCodecContext, avcodec_free_context> codec_{avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4))};
  Owned<AVFormatContext, avformat_free_context> file_{avformat_alloc_context()};
  Owned<SwsContext, sws_freeContext> converter_;
  int frames_ = 0;
};

/// One parameter's values by time. It eases from each to the next, and holds before the first and after the last.
using Keys = std::map<float, float>;

// `keys` must not be empty. With 10 at 0 s and 20 at 2 s, time 0.5 gives t = 0.25, eased to
// 0.15625, so the value is 11.5625.
float ValueAt(const Keys& keys, float time) {
  const auto next = keys.lower_bound(time);
  if (next == keys.begin()) return next->second;
  const auto previous = std::prev(next);
  if (next == keys.end()) return previous->second;
  const float t = InverseLerp(previous->first, next->first, time);
  return Lerp(previous->second, next->second, t * t * (3 - 2 * t));
}

/// Films a drawing whose parameters change over time; see docs/content.md.
FileSet MakeMovie(Recipe& recipe) {
  const Element root = recipe.Markup();
  const std::string source = root.Get("src");
  const std::string& drawing = recipe.Read(source);
  SpriteParameters parameters;
  for (const auto& [name, value] : root.attributes) parameters[name] = value;
  std::map<std::string, Keys> tracks;
  for (const Element& key : root.children) {
    // A key adds only to the tracks it names, so parameters may have keys at different times. All
    // its attributes must be numbers.
    for (const auto& [name, value] : key.attributes) tracks[name][key.Get<float>("at")] = key.Get<float>(name);
  }

  std::optional<VideoEncoder> encoder;
  // 2.5 seconds make 75 frames, the last at 74/30 s, just short of the end.
  const int frames = std::max(RoundToInt(root.Get<float>("seconds") * FrameRate), 1);
  for (int frame = 0; frame < frames; ++frame) {
    const float time = static_cast<float>(frame) / FrameRate;
    parameters["time"] = ToText(time);
    // Set after the root's attributes and `time`, so a track of the same name wins.
    for (const auto& [name, keys] : tracks) parameters[name] = ToText(ValueAt(keys, time));
    const Bitmap bitmap = Sprite::FromSvg(source, drawing, parameters)->Rasterise(1).bitmap;
    // The size is known only once the first frame is drawn.
    if (!encoder) encoder.emplace(bitmap.width, bitmap.height);
    encoder->Add(bitmap);
  }
  return {{recipe.Address() + ".mp4", encoder->Finish()}};
}

const Generator movies(".movie.xml", MakeMovie);

}  // namespace
}  // namespace Vorlan::Pack
