#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Core/OrderedMap.h"
#include "Engine/Audio/AudioSource.h"

namespace Vorlan::ZqLibrary::Sound {

/// Lets one sound overlap itself a few times, and spreads its rapid repeats over frames. It updates only while something sounds.
class OneShotPlayer final : public Engine::Component {
 public:
  static constexpr int DelayFrameCount = 1;
  static constexpr int MaxSameTimePlayCount = 5;

  /// Sounds that share `name` share the limit; one more cuts off the oldest.
  void Play(const std::string& name, Engine::AudioClipPtr clip, float volume);

 private:
  struct ReserveInfo {
    Engine::AudioClipPtr clip;
    float volume = 0;
    int frameCount = 0;
  };

  /// The rotating sources of one name, on a child object, and the plays that wait for them.
  struct AudioSourceGroup {
    [[nodiscard]] bool IsPlaying() const;
    void PlayOldest();

    Engine::SceneObject* self = nullptr;
    std::deque<Engine::AudioSource*> sources;
    std::deque<ReserveInfo> reservations;
  };

  void Update() override;
  AudioSourceGroup& GroupOf(const std::string& name);
  AudioSourceGroup CreateGroup();

  OrderedMap<std::string, AudioSourceGroup> groups_;
  std::deque<AudioSourceGroup> unusedGroups_;
};

}  // namespace Vorlan::ZqLibrary::Sound
