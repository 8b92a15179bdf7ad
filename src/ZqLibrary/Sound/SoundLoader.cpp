/*
 * Builds an address from the file name and hands the clip to the callback. The content loader may
 * answer later, while the resource loader answers before Load returns.
 */
#include "ZqLibrary/Sound/SoundLoader.h"

#include "Core/Format.h"
#include "Core/Log.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/ContentSystem.h"

namespace Vorlan::ZqLibrary::Sound {

void SoundContentLoader::Load(Lifetime& lifetime, const std::string& fileName, OnFinish onFinish) {
  const std::string address = Format(addressFormat_, fileName);
  // An address that cannot be located is answered with null here, and no load is started for it.
  if (content_.HasProvider() && !content_.Locate(address).empty()) {
    content_.Load<Engine::AudioClip>(address).Then(lifetime, std::move(onFinish));
    return;
  }
  if (missing_.insert(address).second) Log::Warning("SoundContentLoader: there is no sound \"{}\".", address);
  onFinish(nullptr);
}

void SoundResourceLoader::Load(Lifetime&, const std::string& fileName, OnFinish onFinish) {
  // Stays null unless the load assigns it, so a failure reaches the callback as null.
  Engine::AudioClipPtr clip;
  Contain([&] { clip = Engine::Resources::Load<Engine::AudioClip>(Format(pathFormat_, fileName)); });
  onFinish(clip);
}

}  // namespace Vorlan::ZqLibrary::Sound
