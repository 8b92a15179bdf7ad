/*
 * Loads clips through a cache keyed by path and readies pooled sources with the channel's volume
 * and mute. Single and grouped preloads all pass through the same load, so they fill the same
 * cache.
 */
#include "ZqLibrary/Sound/SoundBase.h"

#include "Core/Callback.h"

namespace Vorlan::ZqLibrary::Sound {

using namespace SoundEvents;
using Engine::AudioClipPtr;

void SoundBase::LoadAudioClip(Lifetime& lifetime, const std::string& filePath, OnFinishLoadSound onFinish,
                              OnFinishLoadSoundFailed onFailed) {
  // The caller's lifetime guards only the answer; the load itself runs on this object's lifetime
  // and can still fill the cache.
  auto answer = lifetime.Guard([=](AudioClipPtr clip) {
    clip ? CallIfPresent(onFinish, clip, filePath) : CallIfPresent(onFailed, "Failed to load audio clip.", filePath);
  });
  if (const auto cached = audioClips_.find(filePath); cached != audioClips_.end()) return answer(cached->second);
  loader_.Load(lifetime_, filePath, [this, filePath, answer](const AudioClipPtr& clip) mutable {
    // A failure is not cached, so the next request for that path loads again.
    if (clip) audioClips_[filePath] = clip;
    answer(clip);
  });
}

void SoundBase::PreLoad(Lifetime& lifetime, const std::string& filePath, OnFinishPreLoadSound onFinish,
                        OnFinishPreLoadSoundFailed onFailed) {
  LoadAudioClip(lifetime, filePath, [onFinish](const auto&, const auto&) { CallIfPresent(onFinish); }, std::move(onFailed));
}

void SoundBase::PreLoad(Lifetime& lifetime, const std::vector<std::string>& filePaths, OnFinishPreLoadSounds onFinish,
                        OnFinishPreLoadSoundsFailed onFailed) {
  if (filePaths.empty()) return CallIfPresent(onFinish);

  struct Tally {
    std::size_t pending;
    std::vector<std::string> failed;
  };
  // The count starts at the full number because cached paths answer inside the loop below. With
  // three paths of which two are cached, it falls from 3 to 1 there, and the last load brings it
  // to 0.
  const auto tally = std::make_shared<Tally>(Tally{filePaths.size(), {}});
  const auto count = [=] {
    if (--tally->pending > 0) return;
    tally->failed.empty() ? CallIfPresent(onFinish) : CallIfPresent(onFailed, "Failed to load some audio clips.", tally->failed);
  };
  for (const std::string& filePath : filePaths) {
    PreLoad(lifetime, filePath, count, [=](const std::string&, const std::string& failedPath) {
      // The path is noted before counting, since this answer may be the last and send the list
      // off.
      tally->failed.push_back(failedPath);
      count();
    });
  }
}

Engine::AudioSource* SoundBase::PrepareSource(const AudioClipPtr& clip) {
  Engine::AudioSource* source = pool_.GetFreeSource();
  if (!source) return nullptr;
  source->SetClip(clip);
  // Set on each use, because a reused source may still have the level that its last sound or fade
  // left.
  source->SetVolume(volume_.Volume());
  source->SetMute(volume_.IsMute());
  return source;
}

}  // namespace Vorlan::ZqLibrary::Sound
