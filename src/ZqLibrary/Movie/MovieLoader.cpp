/*
 * Takes one video through its load states and hands the clip to whoever asked. Load does the
 * bookkeeping, and each kind of loader supplies only Fetch: one passes on the answer of the
 * content system, the other answers before Fetch returns.
 */
#include "ZqLibrary/Movie/MovieLoader.h"

#include "Core/Callback.h"
#include "Core/Log.h"
#include "Engine/Content/ContentSystem.h"

namespace Vorlan::ZqLibrary::Movie {

using Engine::VideoClipPtr;

void IMovieLoader::Load(Lifetime& lifetime, OnFinishLoadMovie onFinish) {
  if (state_ != LoadState::None) {
    const char* done = state_ == LoadState::Loading ? "loading" : state_ == LoadState::Discarded ? "discarded" : "load completed";
    return Log::Warning("{}: {} is already {}", className_, resourceFilePath_, done);
  }
  state_ = LoadState::Loading;
  // The fetch belongs to loading_, not to the caller: if the caller's lifetime ends first, the
  // clip is still kept and only onFinish is left out.
  Fetch(loading_, resourceFilePath_, [this, caller = lifetime.Watch(), onFinish = std::move(onFinish)](const VideoClipPtr& clip) {
    clip_ = clip;
    if (!completesAfterAnswer_) state_ = LoadState::LoadCompleted;
    if (caller.IsAlive()) CallIfPresent(onFinish, clip);
    // Unless the answer has released it meanwhile.
    if (completesAfterAnswer_ && state_ == LoadState::Loading) state_ = LoadState::LoadCompleted;
  });
}

void IMovieLoader::Release() {
  state_ = LoadState::Discarded;
  clip_.reset();
  loading_.End();
}

void MovieContentLoader::Fetch(Lifetime& lifetime, const std::string& path, OnFinishLoadMovie onFinish) {
  content_.Load<Engine::VideoClip>(path).Then(lifetime, std::move(onFinish));
}

void MovieResourceLoader::Fetch(Lifetime&, const std::string& path, OnFinishLoadMovie onFinish) {
  VideoClipPtr clip;
  // A load that throws leaves the clip null, and the answer still comes.
  Contain([&] { clip = Engine::Resources::Load<Engine::VideoClip>(path); });
  onFinish(clip);
}

}  // namespace Vorlan::ZqLibrary::Movie
