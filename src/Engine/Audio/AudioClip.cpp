#include "Engine/Audio/AudioClip.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include "Core/Log.h"
#include "Engine/Audio/MediaReader.h"
#include "Engine/Content/Resources.h"

namespace Vorlan::Engine {
namespace {

constexpr int MostSeconds = 60 * 30;

}  // namespace

AudioClip::AudioClip(std::string name, const std::vector<Sample>& samples, int rate) : name_(std::move(name)), rate_(rate) {
  samples_.reserve(2 * samples.size());
  for (const Sample& sample : samples) samples_.insert(samples_.end(), {sample.left, sample.right});
}

AudioClip::AudioClip(std::string name, std::string_view file) : name_(std::move(name)) {
  MediaReader reader(name_, file, AVMEDIA_TYPE_AUDIO);
  const AvPtr<SwrContext, swr_free> resampler(swr_alloc());
  const auto append = [&](const AVFrame* decoded) {
    const AvPtr<AVFrame, av_frame_free> converted(av_frame_alloc());
    av_channel_layout_default(&converted->ch_layout, static_cast<int>(channels_));
    converted->sample_rate = rate_;
    converted->format = AV_SAMPLE_FMT_S16;
    reader.Check(swr_convert_frame(resampler.get(), converted.get(), decoded));
    const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    samples_.insert(samples_.end(), first, first + converted->nb_samples * channels_);
    if (Frames() > std::size_t{MostSeconds} * static_cast<std::size_t>(rate_)) Fail("{} is longer than half an hour.", name_);
  };

  for (bool first = true; const AVFrame* decoded = reader.Next(); first = false) {
    // A sound of one channel stays one: made two, it would take twice the memory for as long as it is kept.
    if (first) {
      channels_ = decoded->ch_layout.nb_channels == 1 ? 1 : 2;
      rate_ = decoded->sample_rate >= LeastRate && decoded->sample_rate <= SampleRate ? decoded->sample_rate : SampleRate;
    }
    // A plain WAV file gives only the number of channels, and the resampler insists on their places.
    const AvPtr<AVFrame, av_frame_free> placed(av_frame_clone(decoded));
    if (placed->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&placed->ch_layout, decoded->ch_layout.nb_channels);
    append(placed.get());
  }
  if (swr_is_initialized(resampler.get()) && swr_get_delay(resampler.get(), rate_) > 0) append(nullptr);
  // Frames were appended one by one, which leaves the room of the last growth unused: up to as much again, for as long as the
  // clip is kept.
  samples_.shrink_to_fit();
}

void ParseValue(std::string_view text, AudioClipPtr& clip) {
  clip = Resources::Load<AudioClip>(text);
  if (!clip) Fail("there is no sound {}", text);
}

}  // namespace Vorlan::Engine
