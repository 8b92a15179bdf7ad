/*
 * Offers preloading of sounds, and loading of visual effects together with their sounds, as
 * routines. The effect loader adds the address prefix and delegates prefabs to the resource loader
 * and sounds to the sound preloader. It holds both by reference, so they must outlive it.
 */
#pragma once

#include "App/Sound/ISoundPlayer.h"
#include "Domain/InGame/Model/Combat/VfxNames.h"
#include "Presentation/InGame/Service/ResourceLoader.h"
#include "Presentation/InGame/Vocabulary.h"

namespace Vorlan::Presentation::InGame::Service {

/// The app's sound preloading, as routines.
class SoundPreLoader {
 public:
  // The sound player is not owned and must outlive this object and its running routines.
  explicit SoundPreLoader(App::Sound::ISoundPreLoader& sounds) : sounds_(sounds) {}

  Routine PreLoadBgmAsync(std::string bgmName, Completion<> onFinish = {}, OnFailure onFailed = {}) const;
  Routine PreLoadSeAsync(std::string seName, Completion<> onFinish = {}, OnFailure onFailed = {}) const;

 private:
  App::Sound::ISoundPreLoader& sounds_;
};
using ISoundPreLoader = const SoundPreLoader;

/// Loads visual effects by name, and the sounds that go with them.
class VfxResourceLoader {
 public:
  VfxResourceLoader(IResourceLoader& resourceLoader, ISoundPreLoader& sounds) : loader_(resourceLoader), sounds_(sounds) {}

  // Only the effect name is used here; a sound has to be requested separately.
  Routine LoadVfxPrefabAsync(const Battle::VfxNames& names, OnTemplate onFinish, OnFailure onFailed = {}) const {
    return PreLoadVfxPrefabAsync(names.EffectName, onFinish, onFailed);
  }
  // The full path is built before the routine is returned, so `effectName` need not outlive the
  // call. Failure messages name this method even when the call came through `LoadVfxPrefabAsync`.
  Routine PreLoadVfxPrefabAsync(const std::string& effectName, OnTemplate onFinish = {}, OnFailure onFailed = {}) const {
    return loader_.LoadFor(__func__, "Prefabs/Effects/" + effectName, onFinish, onFailed);
  }
  Routine PreLoadVfxSoundAsync(const std::string& seName, Completion<> onFinish = {}, OnFailure onFailed = {}) const {
    return sounds_.PreLoadSeAsync(seName, onFinish, onFailed);
  }

 private:
  IResourceLoader& loader_;
  ISoundPreLoader& sounds_;
};
using IVfxResourceLoader = const VfxResourceLoader;
using IVfxResourcePreLoader = const VfxResourceLoader;

}  // namespace Vorlan::Presentation::InGame::Service
