#include "ZqLibrary/Sound/SoundManager.h"

#include <limits>

namespace Vorlan::ZqLibrary::Sound {

using Engine::SceneObject;

namespace {

SoundFadeController& AddFades(SceneObject& host, const BgmConfig& config) {
  auto& fades = host.AddComponent<SoundFadeController>();
  fades.Initialize(config.FadeInDuration, config.FadeOutDuration);
  return fades;
}

}  // namespace

SoundManager::SoundManager(SceneObject& host, const BgmConfig& bgmConfig, const SeConfig& seConfig)
    : SoundManager(host, bgmConfig, seConfig, AddFades(host, bgmConfig), std::make_shared<SoundContentLoader>("Sounds/{0}")) {}

SoundManager::SoundManager(SceneObject& host, const BgmConfig& bgmConfig, const SeConfig& seConfig, ISoundFadeController& fades,
                           std::shared_ptr<ISoundLoader> loader)
    : loader_(std::move(loader)),
      oneShotPlayer_(SceneObject::Create("OneShotPlayer", host).AddComponent<OneShotPlayer>()),
      bgm_(*loader_, {host, bgmConfig.MaxPoolCount}, fades),
      se_(*loader_, {host, seConfig.MaxPoolCount}, oneShotPlayer_),
      voice_(*loader_, {host, std::numeric_limits<int>::max()}, oneShotPlayer_) {}

void SoundManager::ClearPoolAudioClip() {
  ClearVoicePoolAudioClip();
  ClearSePoolAudioClip();
}

}  // namespace Vorlan::ZqLibrary::Sound
