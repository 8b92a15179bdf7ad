/*
 * Moves the volume of audio sources frame by frame, working from one list of running fades. FadeIn
 * and FadeOut append to the list, and a fade ends by time or by request through CompleteWhere,
 * which settles the sources before it runs callbacks. Durations are read at each step and not
 * stored with the fade, so Initialize also alters fades under way.
 */
#include "ZqLibrary/Sound/SoundFadeController.h"

#include <algorithm>
#include <limits>

#include "Core/Callback.h"

namespace Vorlan::ZqLibrary::Sound {

using Engine::AudioSource;

void SoundFadeController::Initialize(float fadeInDuration, float fadeOutDuration) {
  fadeInDuration_ = fadeInDuration;
  fadeOutDuration_ = fadeOutDuration;
}

void SoundFadeController::FadeIn(AudioSource& source, float targetVolume, std::function<void()> onCompleted) {
  CompleteFadeIn(source);
  source.SetVolume(0);
  fades_.push_back({source, true, targetVolume, Loop().Time(), std::move(onCompleted)});
}

void SoundFadeController::FadeOut(AudioSource& source, std::function<void()> onCompleted) {
  if (!source.IsPlaying()) return;
  CompleteFadeIn(source);
  // Starts from the present volume, which the line above has raised to the target if it cut a
  // fade-in short.
  fades_.push_back({source, false, source.Volume(), Loop().Time(), std::move(onCompleted)});
}

void SoundFadeController::Complete(AudioSource& source) {
  CompleteWhere([&](const Fade& fade) { return fade.source.Get() == &source; });
}

void SoundFadeController::CompleteFadeIn(const AudioSource& source) {
  CompleteWhere([&](const Fade& fade) { return fade.isIn && fade.source.Get() == &source; });
}

void SoundFadeController::Update() {
  // Fades of vanished sources go first, with no callback, because the steps below dereference the
  // handle.
  std::erase_if(fades_, [](const Fade& fade) { return !fade.source; });
  CompleteWhere([this](const Fade& fade) { return ProgressOf(fade) > 1; });
  // A quarter of the way through a fade-out from 0.8 this sets 0.6.
  for (const Fade& fade : fades_) fade.source->SetVolume(fade.volume * (fade.isIn ? ProgressOf(fade) : 1 - ProgressOf(fade)));
}

float SoundFadeController::ProgressOf(const Fade& fade) const {
  const float duration = fade.isIn ? fadeInDuration_ : fadeOutDuration_;
  const auto elapsed = static_cast<float>(Loop().Time() - fade.startTime);
  // A duration of zero or less counts as over, so the next Update completes the fade.
  return duration > 0 ? elapsed / duration : std::numeric_limits<float>::max();
}

// They leave the list first, since a callback may start another fade.
void SoundFadeController::CompleteWhere(const std::function<bool(const Fade&)>& test) {
  // Stable, so that callbacks run in the order in which their fades began.
  const auto firstEnded = std::stable_partition(fades_.begin(), fades_.end(), std::not_fn(test));
  const std::vector<Fade> ended(firstEnded, fades_.end());
  fades_.erase(firstEnded, fades_.end());
  for (const Fade& fade : ended) fade.isIn ? fade.source->SetVolume(fade.volume) : fade.source->Stop();
  for (const Fade& fade : ended) CallIfPresent(fade.onCompleted);
}

}  // namespace Vorlan::ZqLibrary::Sound
