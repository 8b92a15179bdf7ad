/*
 * Builds the players and connects them to one loader and one preference store. The first
 * constructor makes the fades and the content loader, then delegates to the second, which takes
 * both from its caller.
 */
#include "ZqLibrary/Sound/SoundManager.h"

#include <limits>

namespace Vorlan::ZqLibrary::Sound {

using Engine::SceneObject;

namespace {

// Without Initialize both durations would stay 0, and each fade would end at the next update.
SoundFadeController& AddFades(SceneObject& host, const BgmConfig& config) {
  auto& fades = host.AddComponent<SoundFadeController>();
  fades.Initialize(config.FadeInDuration, config.FadeOutDuration);
  return fades;
}

}  // namespace

SoundManager::SoundManager(SceneObject& host, Engine::Preferences& store, Engine::ContentSystem& content,
                           const BgmConfig& bgmConfig, const SeConfig& seConfig)
    : SoundManager(host, store, bgmConfig, seConfig, AddFades(host, bgmConfig),
                   std::make_shared<SoundContentLoader>(content, "Sounds/{0}")) {}

// The members are built in the order of their declaration: the loader and the one-shot player must
// stay ahead of the players that receive them. Voices get the largest int as their pool count,
// where music and effects take theirs from the configuration.
SoundManager::SoundManager(SceneObject& host, Engine::Preferences& store, const BgmConfig& bgmConfig, const SeConfig& seConfig,
                           ISoundFadeController& fades, std::shared_ptr<ISoundLoader> loader)
    : loader_(std::move(loader)),
      oneShotPlayer_(SceneObject::Create("OneShotPlayer", host).AddComponent<OneShotPlayer>()),
      bgm_(*loader_, {host, bgmConfig.MaxPoolCount}, fades, store),
      se_(*loader_, {host, seConfig.MaxPoolCount}, oneShotPlayer_, store),
      voice_(*loader_, {host, std::numeric_limits<int>::max()}, oneShotPlayer_, store) {}

void SoundManager::ClearPoolAudioClip() {
  ClearVoicePoolAudioClip();
  ClearSePoolAudioClip();
}

}  // namespace Vorlan::ZqLibrary::Sound
