#pragma once

#include <functional>
#include <vector>

#include "Engine/Audio/AudioSource.h"

namespace Vorlan::ZqLibrary::Sound {

/// Fades audio sources. Starting either fade first completes a fade-in that is running on that source.
class ISoundFadeController {
 public:
  virtual ~ISoundFadeController() = default;

  /// From silence.
  virtual void FadeIn(Engine::AudioSource& source, float targetVolume, std::function<void()> onCompleted) = 0;
  /// Ends by stopping the source. For one that is not playing nothing happens, and nothing is called.
  virtual void FadeOut(Engine::AudioSource& source, std::function<void()> onCompleted) = 0;
  /// Ends the source's fades now, so that none touches what it plays next.
  virtual void Complete(Engine::AudioSource& source) = 0;
};

/// Fades in straight lines, over scaled seconds.
class SoundFadeController final : public Engine::Component, public ISoundFadeController {
 public:
  void Initialize(float fadeInDuration, float fadeOutDuration);

  void FadeIn(Engine::AudioSource& source, float targetVolume, std::function<void()> onCompleted) override;
  void FadeOut(Engine::AudioSource& source, std::function<void()> onCompleted) override;
  void Complete(Engine::AudioSource& source) override;

 private:
  struct Fade {
    Engine::Handle<Engine::AudioSource> source;
    bool isIn;
    /// The volume at its loud end.
    float volume;
    double startTime;
    std::function<void()> onCompleted;
  };

  void Update() override;
  /// Past 1 when the fade is over.
  [[nodiscard]] float ProgressOf(const Fade& fade) const;
  void CompleteFadeIn(const Engine::AudioSource& source);
  void CompleteWhere(const std::function<bool(const Fade&)>& test);

  float fadeInDuration_ = 0;
  float fadeOutDuration_ = 0;
  std::vector<Fade> fades_;
};

}  // namespace Vorlan::ZqLibrary::Sound
