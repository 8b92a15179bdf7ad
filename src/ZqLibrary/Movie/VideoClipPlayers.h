#pragma once

#include <memory>

#include "Core/OrderedMap.h"
#include "ZqLibrary/Movie/VideoClipPlayer.h"

namespace Vorlan::ZqLibrary::Movie {

/// One player for each loader that has been prepared, on one object; any other loader is ignored. A screen owns it.
class VideoClipPlayers final : public IDisposable {
 public:
  explicit VideoClipPlayers(Engine::SceneObject& host) : host_(host) {}

  /// For the players made from now on; a camera comes before an image.
  void SetTargetCamera(Engine::Camera& camera) { targetCamera_ = camera; }
  void SetTargetTexture(Engine::Image& image) { targetImage_ = image; }

  /// Of all its players.
  [[nodiscard]] Stream<Engine::VideoPlayer*> OnPrepared() const { return prepared_; }
  [[nodiscard]] Stream<Engine::VideoPlayer*> OnEnded() const { return ended_; }

  [[nodiscard]] bool IsPlaying(const MovieLoaderPtr& loader) const;
  void Prepare(const MovieLoaderPtr& loader);
  void Play(const MovieLoaderPtr& loader, bool isLoop = false, float playSpeed = 1);
  void Pause(const MovieLoaderPtr& loader) { Apply(loader, &VideoClipPlayer::Pause); }
  void Resume(const MovieLoaderPtr& loader) { Apply(loader, &VideoClipPlayer::Resume); }
  void Skip(const MovieLoaderPtr& loader) { Apply(loader, &VideoClipPlayer::Skip); }
  /// Stops them, since some may loop.
  void SkipAll() { StopAll(); }
  void Stop(const MovieLoaderPtr& loader) { Apply(loader, &VideoClipPlayer::Stop); }
  void StopAll();
  void Dispose(const MovieLoaderPtr& loader);
  void Dispose() override;

 private:
  /// Shared, since a handler of its events may dispose the player that sends them.
  using PlayerPtr = std::shared_ptr<VideoClipPlayer>;

  [[nodiscard]] PlayerPtr Find(const MovieLoaderPtr& loader) const;
  PlayerPtr Create(const MovieLoaderPtr& loader);
  void Apply(const MovieLoaderPtr& loader, void (VideoClipPlayer::*action)());

  Engine::Handle<Engine::SceneObject> host_;
  Engine::Handle<Engine::Camera> targetCamera_;
  Engine::Handle<Engine::Image> targetImage_;
  OrderedMap<MovieLoaderPtr, PlayerPtr> players_;
  Subject<Engine::VideoPlayer*> prepared_;
  Subject<Engine::VideoPlayer*> ended_;
  Lifetime lifetime_;
};

using IMoviePlayer = VideoClipPlayers;

}  // namespace Vorlan::ZqLibrary::Movie
